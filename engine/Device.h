#pragma once
// Device services behind an interface: a frontend supplies the real one, tests a double.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The only addresses the game may open; nothing from outside decides what is opened.
enum class KnownAddress { StorePage, MakerPage, PrivacyPolicy };

class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    virtual void open(KnownAddress where) = 0;
    virtual void quit() = 0;
    virtual bool reachable() const = 0;
    virtual std::tm localTime() const = 0;
    // How far the local time is ahead of UTC, in seconds (its time zone and summer time).
    virtual int utcOffsetSeconds() const = 0;

    // A save leaving the device and coming back. The text the player hands in (the clipboard
    // on a computer, a typed answer in a browser); nullopt when there is none or it was
    // cancelled.
    virtual std::optional<std::string> pastedText() = 0;
    virtual void copyText(const std::string& text) = 0;
    // Keeps the save file where the player finds it (a fixed name in the documents folder, a
    // download): where, in words for the screen; or empty, with *problem saying why not.
    virtual std::string keepSaveFile(const std::string& contents, std::string* problem) = 0;
    // The save file the player gives back (the kept one, or one picked), handed to done now or
    // later: its bytes, or nullopt with the reason. Not called at all when the player cancels.
    using PickedFile = std::function<void(std::optional<std::string> bytes, std::string problem)>;
    virtual void pickSaveFile(PickedFile done) = 0;
};

// Records requests; the clock and reachability are whatever the test sets.
class FakeDevice : public DeviceServices {
  public:
    void open(KnownAddress where) override { opened.push_back(where); }
    void quit() override { quitRequested = true; }
    bool reachable() const override { return online; }
    std::tm localTime() const override { return now; }
    int utcOffsetSeconds() const override { return utcOffset; }
    std::optional<std::string> pastedText() override { return pasted; }
    void copyText(const std::string& text) override { copied = text; }
    std::string keepSaveFile(const std::string& contents, std::string* problem) override {
        if (!fileCanBeKept) {
            if (problem) *problem = "the folder cannot be written";
            return {};
        }
        keptFile = contents;
        return "the test's documents";
    }
    void pickSaveFile(PickedFile done) override {
        if (keptFile)
            done(keptFile, {});
        else
            done(std::nullopt, "there is no save file yet");
    }

    std::vector<KnownAddress> opened;
    bool quitRequested = false;
    bool online = true;
    std::tm now{};
    int utcOffset = 0;
    std::optional<std::string> pasted;  // what the clipboard holds
    std::string copied;
    std::optional<std::string> keptFile;
    bool fileCanBeKept = true;
};

}  // namespace eng
