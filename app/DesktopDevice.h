#pragma once
// The desktop's device services: links open in the system browser, quitting closes the window
// the way its close button does, the clock is the computer's local time.
#include "engine/Device.h"

namespace app {

class DesktopDevice : public eng::DeviceServices {
  public:
    void open(eng::KnownAddress where) override;
    void quit() override;
    bool reachable() const override { return true; }
    std::tm localTime() const override;
    int utcOffsetSeconds() const override;
};

}  // namespace app
