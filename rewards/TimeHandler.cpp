#include "rewards/TimeHandler.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/Engine.h"
#include "engine/LocalClock.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"

namespace {

// Until the pictures are drawn, the button shows these tints (the kit's stand-in idea).
constexpr eng::Color kReadyStandIn{0.95f, 0.6f, 0.2f, 1};
constexpr eng::Color kWaitingStandIn{0.6f, 0.6f, 0.6f, 1};

// A reading this game wrote: whole digits, not before the year 1.
std::optional<int64_t> parseReading(const std::string& s) {
    int64_t value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc{} || ptr != end || s.empty() || value < 0) return std::nullopt;
    return value;
}

void showPicture(eng::GameObject* obj, const std::string& picture, eng::Color standIn) {
    eng::Image* image = obj ? obj->get<eng::Image>() : nullptr;
    if (!image) return;
    if (eng::engine().resources().pictureExists(picture)) {
        image->sprite = picture;
        image->color = {1, 1, 1, 1};
    } else {
        image->sprite.clear();
        image->color = standIn;
    }
}

}  // namespace

void TimeHandler::fields(eng::FieldIO& io) {
    io("SpinObj", SpinObj)("SpinBt", SpinBt)("textForSpinWheelTimer", textForSpinWheelTimer)(
        "minForCountDown", minForCountDown)("secForCountDown", secForCountDown)(
        "hourForCountDown", hourForCountDown)("timer", timer)(
        "currentMiliSeconds", currentMiliSeconds)("storedMiliSeconds", storedMiliSeconds)(
        "readyPicture", readyPicture)("waitingPicture", waitingPicture)("mapButton", mapButton);
}

std::string TimeHandler::countdownText(int hours, int minutes, int seconds) {
    char out[32];
    std::snprintf(out, sizeof out, "%d:%02d:%02d", hours, minutes, seconds);
    return out;
}

void TimeHandler::Start() {
    if (Preferences::isTimerRunningForSpinWheel() == 1)
        calculateTimer();
    else
        setReady(true);
}

void TimeHandler::OnDestroy() {
    saveSpinWheelValuesOnApllicationQuit();
}

void TimeHandler::OnApplicationPause(bool paused) {
    if (paused)
        saveSpinWheelValuesOnApllicationQuit();
    else
        calculateTimer();
}

void TimeHandler::OnApplicationQuit() {
    saveSpinWheelValuesOnApllicationQuit();
}

void TimeHandler::buttonPressed() {
    Preferences::set_firstSpinWheelRuns(1);
    setReady(false);
    hourForCountDown = timer / 60;
    minForCountDown = timer % 60;
    secForCountDown = 0;
    Preferences::set_isTimerRunningForSpinWheel(1);
    currentMiliSeconds = eng::localClockMillis();
    eng::engine().store().setString(kClockKey, std::to_string(currentMiliSeconds));
    // The full wait is stored with its start, so a run that ends without a save (a crash)
    // still finds the wait it began.
    Preferences::set_SpinWheelTimeToStore(timer * 60);
    startCountdown();
}

void TimeHandler::calculateTimer() {
    if (Preferences::isTimerRunningForSpinWheel() != 1) return;
    setReady(false);
    currentMiliSeconds = eng::localClockMillis();
    const std::optional<int64_t> stored = parseReading(eng::engine().store().getString(kClockKey));
    int64_t left = 0;  // a lost or damaged reading: the wait is over, never locked for good
    if (stored) {
        storedMiliSeconds = *stored;
        // A clock set back does not give time back: the wait stays at most what was left.
        const int64_t passed =
            std::max<int64_t>(0, (currentMiliSeconds - storedMiliSeconds) / 1000);
        const int64_t saved = std::min<int64_t>(Preferences::SpinWheelTimeToStore(), timer * 60);
        left = saved - passed;
    }
    if (left <= 0) {
        hourForCountDown = minForCountDown = secForCountDown = 0;
    } else {
        hourForCountDown = static_cast<int>(left / 3600);
        minForCountDown = static_cast<int>(left % 3600 / 60);
        secForCountDown = static_cast<int>(left % 60);
    }
    startCountdown();
}

void TimeHandler::saveSpinWheelValuesOnApllicationQuit() {
    // Nothing to keep unless this run holds the wait: before it has been read back, the
    // countdown fields are not the wait and must not overwrite it.
    if (Preferences::isTimerRunningForSpinWheel() != 1 || !waiting()) return;
    eng::engine().store().setString(kClockKey, std::to_string(eng::localClockMillis()));
    Preferences::set_SpinWheelTimeToStore(secForCountDown + hourForCountDown * 3600 +
                                          minForCountDown * 60);
}

void TimeHandler::letGoOfWait() {
    if (countdown_) eng::engine().scheduler().cancel(countdown_);
    countdown_ = 0;
}

void TimeHandler::startCountdown() {
    if (countdown_) eng::engine().scheduler().cancel(countdown_);
    nextStepAt_ = eng::engine().clock().time;
    countdownStep(true);
}

void TimeHandler::countdownStep(bool first) {
    if (!first) {
        if (hourForCountDown <= 0 && minForCountDown <= 0 && secForCountDown <= 0) {
            countdown_ = 0;
            Preferences::set_isTimerRunningForSpinWheel(0);
            setReady(true);
            return;
        }
        if (secForCountDown < 0) {
            secForCountDown = 59;
            if (--minForCountDown < 0) {
                minForCountDown = 59;
                --hourForCountDown;
            }
        }
    }
    showText();
    --secForCountDown;
    scheduleNextStep();
}

void TimeHandler::scheduleNextStep() {
    // Each step is due a second after the last one was due, not after the frame that ran it,
    // so uneven frames never stretch the wait.
    nextStepAt_ += 1.0;
    const float in = static_cast<float>(nextStepAt_ - eng::engine().clock().time);
    countdown_ = eng::after(this, in, [this] { countdownStep(false); });
}

void TimeHandler::showText() {
    if (eng::Text* t = textForSpinWheelTimer.alive())
        t->text = countdownText(hourForCountDown, minForCountDown, secForCountDown);
}

void TimeHandler::setReady(bool ready) {
    eng::GameObject* button = SpinBt.alive();
    if (button) {
        if (auto* b = button->get<eng::Button>()) b->interactable = ready;
        showPicture(button, ready ? readyPicture : waitingPicture,
                    ready ? kReadyStandIn : kWaitingStandIn);
    }
    pulse(button, ready);
    pulse(mapButton.alive(), ready);
    if (eng::Text* t = textForSpinWheelTimer.alive())
        if (eng::GameObject* line = t->gameObject()->parent()) line->setActive(!ready);
}

void TimeHandler::pulse(eng::GameObject* obj, bool on) {
    if (!obj) return;
    eng::tweens().kill(obj);
    obj->localScale = {1, 1, 1};
    if (on && !comfort::calmMotion())
        eng::tweens()
            .scale(obj, {kPulseScale, kPulseScale, 1}, kPulseSeconds)
            .setEase(eng::Ease::InOutSine)
            .setLoops(-1, eng::LoopType::Yoyo);
}
