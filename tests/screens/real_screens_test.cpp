// The panels on the game's own main screen: its buttons sit behind them.
#include <gtest/gtest.h>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "scenes/Game.h"
#include "screens/PopUpScript.h"
#include "screens/Setting.h"

namespace {

// Runs the game's own main screen with simulated adverts and checks that its buttons ignore taps
// while the settings panel or the quit prompt is open, then work again. The fixture loads the
// scene and runs one frame; after that tap() sends input and step() lets the panels' animations
// finish.
constexpr float kFrame = 1.0f / 60.0f;

class MainScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::EngineConfig config;
        config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        game::registerScenes(engine_->world());
        ASSERT_TRUE(engine_->world().loadSceneNow(game::kMainScene));
        engine_->frame(kFrame);
    }
    void step(float seconds) {
        // Rounds to whole frames: 0.1 s gives 6.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_->frame(kFrame);
    }
    void tap(const std::string& path) {
        eng::GameObject* o = engine_->world().findPath(path);
        ASSERT_NE(o, nullptr) << path;
        const eng::Vec2 s = engine_->camera().worldToScreen(o->position());
        // Only the object's position is used, so a tap on a covered button reaches whatever lies
        // on top there.
        engine_->input().press(s.x, s.y);
        engine_->input().release(s.x, s.y);
        engine_->frame(kFrame);
    }
    const std::string& scene() const { return engine_->world().activeSceneName(); }
    std::unique_ptr<eng::Engine> engine_;
};

TEST_F(MainScreen, ItsButtonsDoNothingWhileAPanelIsOpen) {
    tap("ScreenPanels/SettingsButton");
    step(Setting::kOpenSeconds);
    tap("Canvas/PrivacyButton");  // beside the panel, on the cover
    // The reference cast throws if the device is not the fake one.
    auto& device = dynamic_cast<eng::FakeDevice&>(engine_->device());
    EXPECT_TRUE(device.opened.empty());

    tap("ScreenPanels/SettingsLayer/SettingsPanel/CloseButton");
    // The panel must be gone before the back key is pressed.
    step(Setting::kCloseSeconds + 0.1f);
    engine_->input().back();
    step(PopUpScript::kPopSeconds);
    ASSERT_TRUE(engine_->world().findFirst<PopUpScript>()->exit_game->activeSelf());
    tap("Canvas/PlayButton");  // between the prompt's answers
    // Time for a scene change to show, had the tap got through.
    step(0.1f);
    EXPECT_EQ(scene(), game::kMainScene);

    tap("PopUps/PromptLayer/PopUp/QuitPrompt/NoButton");
    tap("Canvas/PlayButton");
    step(0.1f);
    EXPECT_NE(scene(), game::kMainScene) << "the play button works again";
}

}  // namespace
