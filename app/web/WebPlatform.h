#pragma once
// The services the page gives the game: sound through Web Audio, links in a new tab, the
// progress record in local storage. Each call goes to the page's script (game.js).
#include <memory>
#include <string>

#include "app/web/BrowserStore.h"
#include "engine/Audio.h"
#include "engine/Device.h"

namespace app {

class WebAudio final : public eng::AudioBackend {
  public:
    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
};

class WebDevice final : public eng::DeviceServices {
  public:
    void open(eng::KnownAddress where) override;
    // A page cannot close its own tab: quitting goes back to the page before the game, if any.
    void quit() override;
    bool reachable() const override;
    std::tm localTime() const override;
    int utcOffsetSeconds() const override;
    // A prompt for the code, the clipboard, a download and a file picker.
    std::optional<std::string> pastedText() override;
    void copyText(const std::string& text) override;
    std::string keepSaveFile(const std::string& contents, std::string* problem) override;
    void pickSaveFile(PickedFile done) override;
};

// The progress record under one local-storage key.
std::unique_ptr<StorageSlot> makeLocalStorageSlot();

}  // namespace app
