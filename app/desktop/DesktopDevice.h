#pragma once
// The desktop's device services: links open in the system browser, quitting closes the window
// the way its close button does, the clock is the computer's local time, a save code goes
// through the clipboard and a save file has a fixed place.
#include "engine/Device.h"

namespace app {

class DesktopDevice : public eng::DeviceServices {
  public:
    void open(eng::KnownAddress where) override;
    void quit() override;
    bool reachable() const override { return true; }
    std::tm localTime() const override;
    int utcOffsetSeconds() const override;
    // The clipboard both ways; the save file under its fixed name (app/Paths.h).
    std::optional<std::string> pastedText() override;
    void copyText(const std::string& text) override;
    std::string keepSaveFile(const std::string& contents, std::string* problem) override;
    void pickSaveFile(PickedFile done) override;
};

}  // namespace app
