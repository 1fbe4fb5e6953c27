// The comfort panel as a player meets it: opened from the settings panel of every screen that has
// one and from a kitchen's pause panel, each switch tapped on and off again, the store keeping
// what it shows; large text taking hold from the next frame on the texts over the world only;
// and the system's wish for reduced motion setting calm motion until the player chooses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "level/OtherUI.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "screens/ComfortSettings.h"
#include "screens/OpenPanel.h"
#include "tests/kitchen/KitchenSteps.h"

namespace {

using kitchentest::kFrame;

class ComfortPanel : public kitchentest::KitchenPlay {
  protected:
    eng::World& world() { return engine_->world(); }
    void load(const std::string& scene) {
        ASSERT_TRUE(world().loadSceneNow(scene));
        step(0.6f);
    }
    void press(const std::string& path) {
        eng::GameObject* o = world().findPath(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path;
        tap(o);
        step(1);
    }
    std::string switchPicture(const std::string& panel, const char* key) {
        eng::GameObject* sw = world().findPath(panel + "/" + key + "Switch");
        return sw ? sw->get<eng::Image>()->sprite : "<missing>";
    }
    // Every switch on, then off again, by taps; the store and the switch agree all the way.
    void toggleEveryRow(const std::string& panel, const std::string& where) {
        for (const ComfortSettings::Row& row : ComfortSettings::rows()) {
            SCOPED_TRACE(where + ", " + row.label);
            EXPECT_EQ(Preferences::getInt(row.key), 0);
            EXPECT_EQ(switchPicture(panel, row.key), "switch_plain_off");
            for (int expected : {1, 0}) {
                press(panel + "/" + row.key + "Switch");
                EXPECT_EQ(Preferences::getInt(row.key), expected);
                EXPECT_EQ(switchPicture(panel, row.key),
                          expected ? "switch_plain_on" : "switch_plain_off");
            }
        }
    }
};

TEST_F(ComfortPanel, EveryScreensSettingsPanelOpensItAndItsSwitchesKeepTheirPlace) {
    Preferences::set_t2lock(1);
    for (const char* scene : {game::kMainScene, "WorldScene", "LevelScene", "T2LevelScene New"}) {
        SCOPED_TRACE(scene);
        load(scene);
        press("ScreenPanels/SettingsButton");
        press("ScreenPanels/SettingsLayer/SettingsPanel/ComfortButton");
        ASSERT_TRUE(world().findPath("ScreenPanels/ComfortLayer")->activeSelf());
        EXPECT_EQ(world().findPath("ScreenPanels/ComfortLayer/ComfortPanel")->localScale.x, 1);
        toggleEveryRow("ScreenPanels/ComfortLayer/ComfortPanel", scene);
        // The back key closes the comfort panel first, then the settings panel.
        engine_->input().back();
        step(1);
        EXPECT_FALSE(world().findPath("ScreenPanels/ComfortLayer")->activeSelf());
        EXPECT_TRUE(world().findPath("ScreenPanels/SettingsLayer")->activeSelf());
        engine_->input().back();
        step(1.5f);
        EXPECT_FALSE(world().findPath("ScreenPanels/SettingsLayer")->activeSelf());
    }
}

TEST_F(ComfortPanel, APausedKitchenOpensItOverThePausePanel) {
    for (const char* scene : {"FoodTruck", "Table2New"}) {
        SCOPED_TRACE(scene);
        open(scene, 2, [] { kitchentest::finishTutorials(); });
        pastTargetPanel();
        table()->tableUIManager->otherUI->PauseGame();
        step(0.2f);
        // Game time stands still: the panel is there at once, without popping in.
        tap("Panels/PausePanel/ComfortButton");
        engine_->frame(kFrame);
        ASSERT_TRUE(world().findPath("Panels/ComfortLayer")->activeSelf());
        EXPECT_EQ(world().findPath("Panels/ComfortLayer/ComfortPanel")->localScale.x, 1);
        toggleEveryRow("Panels/ComfortLayer/ComfortPanel", scene);
        engine_->input().back();
        engine_->frame(kFrame);
        EXPECT_FALSE(world().findPath("Panels/ComfortLayer")->activeSelf());
        EXPECT_TRUE(world().findPath("Panels/PausePanel")->activeSelf()) << "still paused";
    }
}

TEST_F(ComfortPanel, AStrangeStoredValueReadsAsOnAndTheFirstTapTurnsItOff) {
    Preferences::set_calmMotion(7);
    load(game::kMainScene);
    EXPECT_TRUE(comfort::calmMotion());
    press("ScreenPanels/SettingsButton");
    press("ScreenPanels/SettingsLayer/SettingsPanel/ComfortButton");
    const std::string panel = "ScreenPanels/ComfortLayer/ComfortPanel";
    EXPECT_EQ(switchPicture(panel, "calmMotion"), "switch_plain_on");
    press(panel + "/calmMotionSwitch");
    EXPECT_EQ(Preferences::calmMotion(), 0);
}

// Large text reaches the drawing at the next frame, on the menus, panels and HUD only: the
// kitchen's own captions sit on the art they label.
TEST_F(ComfortPanel, LargeTextTakesHoldAtTheNextFrameOverTheWorldOnly) {
    open("FoodTruck", 2, [] { kitchentest::finishTutorials(); });
    pastTargetPanel();
    auto grows = [&](bool ui) {
        std::vector<float> seen;
        for (const eng::DrawItem& item : engine_->drawList().items)
            if (item.kind == eng::DrawKind::Text && item.ui == ui) seen.push_back(item.grow);
        return seen;
    };
    ASSERT_FALSE(grows(true).empty());
    for (float g : grows(true)) EXPECT_EQ(g, 1);
    Preferences::set_textSize(1);
    engine_->frame(kFrame);
    for (float g : grows(true)) EXPECT_FLOAT_EQ(g, comfort::kLargeTextScale);
    for (float g : grows(false)) EXPECT_EQ(g, 1);
    Preferences::set_textSize(0);
    engine_->frame(kFrame);
    for (float g : grows(true)) EXPECT_EQ(g, 1);
}

struct SystemMotionCase {
    const char* name;
    int stored;  // -1: the player never chose
    bool systemReduces;
    int after;  // -1: still unchosen
};

class SystemMotion : public ComfortPanel, public ::testing::WithParamInterface<SystemMotionCase> {};

TEST_P(SystemMotion, SetsCalmMotionOnlyUntilThePlayerChooses) {
    const SystemMotionCase& c = GetParam();
    if (c.stored >= 0) Preferences::set_calmMotion(c.stored);
    comfort::followSystemMotion(c.systemReduces);
    if (c.after < 0) {
        EXPECT_FALSE(engine_->store().hasKey("calmMotion"));
    } else {
        EXPECT_EQ(Preferences::calmMotion(), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SystemMotion,
                         ::testing::Values(SystemMotionCase{"UnchosenAndAsked", -1, true, 1},
                                           SystemMotionCase{"UnchosenAndNotAsked", -1, false, -1},
                                           SystemMotionCase{"TurnedOffByThePlayer", 0, true, 0},
                                           SystemMotionCase{"TurnedOnByThePlayer", 1, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
