#pragma once
// The game's own world map with its prize wheel, headless: the device clock is set by the test
// (a fixed day, moved on or back as the test says), the test taps the real objects, presses the
// back key, sends the app to the background and back, and steps game time.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "rewards/SpinWheel.h"
#include "rewards/TimeHandler.h"

namespace spintest {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr const char* kMapButton = "Canvas/SpinWheelButton";
inline constexpr const char* kSpinButton = "SpinWheel/WheelLayer/Wheel/SpinButton";
inline constexpr const char* kClaimButton = "SpinWheel/WheelLayer/PrizePanel/ClaimButton";
inline constexpr const char* kCloseButton = "SpinWheel/WheelLayer/Wheel/CloseButton";

class SpinMap {
  public:
    SpinMap();
    ~SpinMap();

    // The world map, built afresh (what leaving and coming back does), and its first frame.
    void openMap();
    void leaveMap();  // to the main screen
    void step(float seconds);
    void frames(int n);
    void tap(const std::string& path);
    void back();
    void pause() { engine_->applicationPaused(true); }
    void resume() { engine_->applicationPaused(false); }

    // The device clock, in milliseconds of the game's clock, and moving it.
    int64_t clock() const;
    void moveClock(int64_t seconds);
    // A wait in the store as a run before this one would have left it.
    void storeWait(int secondsLeft, int64_t readingAgoSeconds);

    SpinWheel* wheel() const;
    TimeHandler* timer() const;
    eng::GameObject* at(const std::string& path) const;
    bool shown(const std::string& path) const;  // active in the scene
    std::string timerText() const;
    bool spinButtonReady() const;
    float discRotation() const;  // as set, not wrapped
    std::string scene() const;
    int heard(const std::string& clip) const;
    eng::KeyValueStore& store() const { return engine_->store(); }
    eng::Engine& engine() const { return *engine_; }

    // Runs frames until the wheel stops; the frames it took.
    int spinToRest();

  private:
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace spintest
