#pragma once
// Device services behind an interface: a frontend supplies the real one, tests a double.
#include <ctime>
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
};

// Records requests; the clock and reachability are whatever the test sets.
class FakeDevice : public DeviceServices {
public:
    void open(KnownAddress where) override { opened.push_back(where); }
    void quit() override { quitRequested = true; }
    bool reachable() const override { return online; }
    std::tm localTime() const override { return now; }
    int utcOffsetSeconds() const override { return utcOffset; }

    std::vector<KnownAddress> opened;
    bool quitRequested = false;
    bool online = true;
    std::tm now{};
    int utcOffset = 0;
};

}  // namespace eng
