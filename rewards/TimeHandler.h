#pragma once
// The spin wheel's waiting period: the countdown on screen, the spin button's state, and the
// time left kept across runs. The wait is measured on the device's local clock: it is saved
// when the app goes to the background, when the screen is left and when the game closes, and
// recomputed from the clock when the screen opens and when the app comes back, so time spent
// away counts.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Scheduler.h"
#include "progress/Preferences.h"

class TimeHandler : public eng::Component {
    ENG_COMPONENT(TimeHandler, eng::Component)
  public:
    // The clock reading of the start or the last save, a decimal string.
    static constexpr const char* kClockKey = Preferences::spinClockKey;
    static constexpr float kPulseSeconds = 0.6f;
    static constexpr float kPulseScale = 1.08f;

    eng::Ref<eng::GameObject> SpinObj;
    // Button and picture on one object; it pulses while it can be pressed.
    eng::Ref<eng::GameObject> SpinBt;
    // Shown only while the wait runs; its parent is the line it sits in, hidden with it.
    eng::Ref<eng::Text> textForSpinWheelTimer;
    int minForCountDown = 0, secForCountDown = 0, hourForCountDown = 0;
    int timer = 1440;  // minutes
    int64_t currentMiliSeconds = 0, storedMiliSeconds = 0;
    std::string readyPicture = "button_spin", waitingPicture = "button_spin_disabled";
    // The world map's button for the wheel pulses with the spin button.
    eng::Ref<eng::GameObject> mapButton;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void buttonPressed();
    void calculateTimer();
    void saveSpinWheelValuesOnApllicationQuit();
    // The store now holds another wait (progress was replaced): stop counting this one down,
    // so that leaving the screen does not save it over the new.
    void letGoOfWait();

    // The countdown is running (the spin button cannot be pressed).
    bool waiting() const { return countdown_ != 0; }
    // "23:05:09": hours as they are, minutes and seconds in two digits.
    static std::string countdownText(int hours, int minutes, int seconds);

  private:
    void startCountdown();
    void countdownStep(bool first);
    void scheduleNextStep();
    void showText();
    void setReady(bool ready);
    void pulse(eng::GameObject* obj, bool on);

    eng::CallId countdown_ = 0;
    double nextStepAt_ = 0;  // game time of the next countdown step
};
