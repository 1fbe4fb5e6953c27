/*
 * Runs the spin wheel's scene on an engine whose device clock the test controls. The constructor
 * sets the clock and registers the scenes but loads none, so a test can prepare the store with
 * storeWait before openMap. Frames advance game time, while moveClock changes only the device's
 * clock, which lets a test treat time played and time away separately. The remaining methods read
 * the wheel, timer, sounds and scene back from the engine.
 */
#include "tests/rewards/SpinMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/LocalClock.h"
#include "scenes/Game.h"
#include "tests/engine/EngineTestKit.h"

namespace spintest {

namespace {
// 23 December 2026, 10:00 local time: a working day far from any calendar edge.
std::tm startDay() {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 126 is 2026 and 11 is December.
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 23;
    t.tm_hour = 10;
    return t;
}
}  // namespace

SpinMap::SpinMap() {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    // Set before any scene is loaded, so no scene sees another time. The cast throws if the
    // engine's device is not a FakeDevice.
    dynamic_cast<eng::FakeDevice&>(engine_->device()).now = startDay();
    game::registerScenes(engine_->world());
}

SpinMap::~SpinMap() = default;

void SpinMap::openMap() {
    ASSERT_TRUE(engine_->world().loadSceneNow(game::kWorldScene));
    engine_->frame(kFrame);
}

void SpinMap::leaveMap() {
    ASSERT_TRUE(engine_->world().loadSceneNow(game::kMainScene));
    engine_->frame(kFrame);
}

void SpinMap::step(float seconds) {
    // Rounds to whole frames: half a second is 30.
    frames(static_cast<int>(seconds / kFrame + 0.5f));
}

void SpinMap::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
}

void SpinMap::tap(const std::string& path) {
    eng::GameObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    enginetest::tapWorld(*engine_, o->position());
}

void SpinMap::back() {
    engine_->input().back();
    engine_->frame(kFrame);
}

int64_t SpinMap::clock() const {
    return eng::millisSinceYearOne(dynamic_cast<eng::FakeDevice&>(engine_->device()).now);
}

void SpinMap::moveClock(int64_t seconds) {
    auto& device = dynamic_cast<eng::FakeDevice&>(engine_->device());
    // The clock counts milliseconds, hence the factor of 1000. A negative number of seconds turns
    // it back.
    device.now = eng::localTimeAt(clock() + seconds * 1000);
}

// Writes a wait as if saved earlier: 30 and 10 mean that 30 seconds were left when the clock was
// read 10 seconds ago. The reading is stored as text, since milliseconds since year one don't fit
// a 32-bit int.
void SpinMap::storeWait(int secondsLeft, int64_t readingAgoSeconds) {
    store().setInt("isTimerRunningForSpinWheel", 1);
    store().setInt("SpinWheelTimeToStore", secondsLeft);
    store().setString(TimeHandler::kClockKey, std::to_string(clock() - readingAgoSeconds * 1000));
}

SpinWheel* SpinMap::wheel() const {
    return engine_->world().findFirst<SpinWheel>();
}
TimeHandler* SpinMap::timer() const {
    return engine_->world().findFirst<TimeHandler>();
}

eng::GameObject* SpinMap::at(const std::string& path) const {
    return engine_->world().findPath(path);
}

bool SpinMap::shown(const std::string& path) const {
    eng::GameObject* o = at(path);
    return o && o->activeInHierarchy();
}

std::string SpinMap::timerText() const {
    TimeHandler* t = timer();
    // Gives an empty text when the scene has no timer or the timer has no label, so a caller can't
    // tell these from a blank label.
    return t && t->textForSpinWheelTimer ? t->textForSpinWheelTimer->text : "";
}

bool SpinMap::spinButtonReady() const {
    eng::GameObject* b = at(kSpinButton);
    return b && b->get<eng::Button>()->interactable;
}

float SpinMap::discRotation() const {
    // Needs a loaded scene with a wheel in it, as there is no null test here.
    return wheel()->wheelDisc->localRotation;
}

std::string SpinMap::scene() const {
    return engine_->world().activeSceneName();
}

int SpinMap::heard(const std::string& clip) const {
    const auto& played = dynamic_cast<eng::RecordingAudio&>(engine_->audio()).played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

int SpinMap::spinToRest() {
    int n = 0;
    // The cap of 1200 frames, 20 seconds of game time, stops a wheel that never rests from hanging
    // the test. A result of 1200 therefore means the cap was reached. A wheel already at rest
    // gives 0.
    while (wheel()->spinning && n < 60 * 20) {
        engine_->frame(kFrame);
        ++n;
    }
    return n;
}

}  // namespace spintest
