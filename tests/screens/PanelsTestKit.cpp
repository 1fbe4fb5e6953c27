#include "tests/screens/PanelsTestKit.h"

#include <algorithm>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Graphics.h"
#include "scenes/Game.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenPanels.h"
#include "tests/engine/EngineTestKit.h"

namespace panelstest {

void Screens::SetUp() {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    eng::World& w = engine_->world();
    // The game's scenes and list, then stand-ins for the screens that the tests fill themselves.
    game::registerScenes(w);
    w.registerScene(game::kStartScene, [](eng::World& world) { game::buildStartPopUps(world); });
    w.registerScene(game::kLoadingScene, [](eng::World& world) { game::buildStartPopUps(world); });
    // The scene builder captures the fixture, so clicks add up in one counter even when the screen
    // is built again.
    auto screen = [this](eng::World& world) {
        eng::GameObject* ui = world.create("Screen");
        ui->add<eng::Canvas>()->order = 0;
        game::kit::button(world, "ScreenButton", ui, {-6, -4, 0}, "button_green", {1.5f, 0.8f},
                          "Go", [this] { ++screenClicks_; });
        eng::GameObject* effects = world.create("Effects");
        for (const char* name : {"Chime", "Whoosh", "Off"}) {
            auto* s = world.create(name, effects)->add<eng::AudioSource>();
            s->clip = name;
        }
        // Switched off by the screen itself: the sound switch must not turn it on.
        effects->childNamed("Off")->get<eng::AudioSource>()->setEnabled(false);
        game::buildScreenPanels(world);
    };
    for (const char* name :
         {game::kMainScene, game::kLevelScene, game::kT2LevelScene, game::kWorldScene})
        w.registerScene(name, screen);
}

// A position outside the list throws from at(). A failed load ends only this helper, and the
// calling test goes on.
void Screens::open(int position) {
    const std::string& name = engine_->world().sceneList().at(static_cast<size_t>(position));
    ASSERT_TRUE(engine_->world().loadSceneNow(name));
    engine_->frame(kFrame);
}

// Rounds to whole frames: one second gives 60, and less than half a frame gives none.
void Screens::step(float seconds) {
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine_->frame(kFrame);
}

void Screens::tap(const std::string& path) {
    eng::GameObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    enginetest::tapWorld(*engine_, o->position());
}

void Screens::back() {
    engine_->input().back();
    engine_->frame(kFrame);
}

eng::GameObject* Screens::at(const std::string& path) const {
    return engine_->world().findPath(path);
}

Setting* Screens::settings() const {
    return engine_->world().findFirst<Setting>();
}
PopUpScript* Screens::popUps() const {
    return engine_->world().findFirst<PopUpScript>();
}

// Returns null when the scene has no settings object or that object has no music source.
eng::AudioSource* Screens::music() const {
    Setting* s = settings();
    return s ? s->bg_sound.get() : nullptr;
}

eng::AudioSource* Screens::source(const std::string& path) const {
    eng::GameObject* o = at(path);
    return o ? o->get<eng::AudioSource>() : nullptr;
}

// The cast throws if the engine runs with any other audio than the recording one.
eng::RecordingAudio& Screens::recorder() const {
    return dynamic_cast<eng::RecordingAudio&>(engine_->audio());
}

eng::FakeDevice& Screens::device() const {
    return dynamic_cast<eng::FakeDevice&>(engine_->device());
}

int Screens::heard(const std::string& clip) const {
    const auto& played = recorder().played();
    return static_cast<int>(
        std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

// The effect must not be null. Clearing first means one recorded play can only come from this
// call, but it also resets what heard counts.
bool Screens::audible(eng::AudioSource* effect) const {
    recorder().clear();
    effect->play();
    return heard(effect->clip) == 1;
}

void Screens::openSettings() {
    tap("ScreenPanels/SettingsButton");
    // Goes slightly past the opening time, so the panel stands still before a test taps inside it.
    step(Setting::kOpenSeconds + 0.1f);
}

}  // namespace panelstest
