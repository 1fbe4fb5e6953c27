// Calm motion as a player meets it: the kitchen's locked stations, a won level's panel and stars,
// a level's reward being claimed, the quit prompt and the world map's wheel button. Every object
// is watched frame by frame: with calm motion nothing shakes (no to and fro), nothing pulses or
// bounces (no scale that turns back on its way), and no confetti or coin shower is spawned. The
// same walk without it must show all three, or the watch would prove nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "kitchen/LockedAnswer.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "tests/kitchen/KitchenSteps.h"

namespace {

using kitchentest::kFrame;

// Turns of one value's direction of travel: a move or growth that goes back on itself.
struct Turns {
    float last = 0;
    int direction = 0;  // -1, 0 or 1
    int turns = 0;
    bool seen = false;
    void see(float v) {
        if (seen && std::fabs(v - last) > 1e-4f) {
            const int d = v > last ? 1 : -1;
            if (direction != 0 && d != direction) ++turns;
            direction = d;
        }
        last = v;
        seen = true;
    }
};

class CalmMotion : public kitchentest::KitchenPlay, public ::testing::WithParamInterface<bool> {
  protected:
    bool calm() const { return GetParam(); }

    void SetUp() override {
        KitchenPlay::SetUp();
        Preferences::set_calmMotion(calm() ? 1 : 0);
    }

    // Frames of game time with every object watched; a new scene starts the watch afresh.
    void watch(float seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
            engine_->frame(kFrame);
            size_t live = 0;
            for (eng::ParticleBurst* b : engine_->world().findAll<eng::ParticleBurst>(false))
                live += b->liveParticles();
            if (live > 0) particlesSeen_ = true;
            engine_->world().forEachObject(
                [&](eng::GameObject* o) {
                    const std::string key = engine_->world().activeSceneName() + ":" + pathOf(o);
                    moves_[key].see(o->position().x);
                    grows_[key].see(o->lossyScale().x);
                },
                false);
        }
    }
    static std::string pathOf(const eng::GameObject* o) {
        std::string path = o->name;
        for (const eng::GameObject* p = o->parent(); p; p = p->parent())
            path = p->name + "/" + path;
        return path + "#" + std::to_string(reinterpret_cast<uintptr_t>(o));
    }
    std::set<std::string> turning(const std::map<std::string, Turns>& all, int least) const {
        std::set<std::string> found;
        for (const auto& [key, t] : all)
            if (t.turns >= least) found.insert(key.substr(0, key.find('#')));
        return found;
    }
    void load(const std::string& scene) {
        ASSERT_TRUE(engine_->world().loadSceneNow(scene));
        watch(0.6f);
    }

    std::map<std::string, Turns> moves_, grows_;
    bool particlesSeen_ = false;
};

TEST_P(CalmMotion, NothingShakesPulsesBouncesOrShowersWhileItIsOn) {
    // The kitchen: every locked station is tapped, then the level is won.
    open("FoodTruck", 2, [] { kitchentest::finishTutorials(); });
    pastTargetPanel();
    for (LockedAnswer* answer : engine_->world().findAll<LockedAnswer>(false)) {
        tap(answer->gameObject());
        watch(LockedAnswer::kShakeSeconds + 0.1f);
    }
    table()->tableUIManager->GiveReward(80, 0, true);
    table()->tableUIManager->WinLevel();
    watch(4);
    // Pops still appear, calmly or not: the panel at its full size, its stars lit.
    eng::GameObject* won = engine_->world().findPath("Panels/LevelComplete");
    ASSERT_NE(won, nullptr);
    EXPECT_TRUE(won->activeSelf());
    EXPECT_FLOAT_EQ(won->localScale.x, 1);
    EXPECT_EQ(
        engine_->world().findPath("Panels/LevelComplete/Stars/Star1")->get<eng::Image>()->sprite,
        "star_on");

    // A level's reward claimed on the level select: coins and gems fly out.
    Preferences::set_ClaimPref(1);
    load("LevelScene");
    tap(engine_->world().find("ClaimButton"));
    watch(2);

    // The quit prompt, which opens with a burst of stars, and the settings panel's pop.
    load(game::kMainScene);
    engine_->input().back();
    watch(2);
    load(game::kMainScene);
    tap("ScreenPanels/SettingsButton");
    watch(2.5f);

    // The world map with the wheel ready: its buttons pulse for attention.
    load("WorldScene");
    watch(3);

    const std::set<std::string> shaking = turning(moves_, 2);
    const std::set<std::string> bouncing = turning(grows_, 1);
    std::string shook, bounced;
    for (const std::string& s : shaking) shook += s + "\n";
    for (const std::string& s : bouncing) bounced += s + "\n";
    if (calm()) {
        EXPECT_TRUE(shaking.empty()) << "went to and fro:\n" << shook;
        EXPECT_TRUE(bouncing.empty()) << "grew and shrank back:\n" << bounced;
        EXPECT_FALSE(particlesSeen_) << "confetti or coins were spawned";
    } else {
        EXPECT_FALSE(shaking.empty()) << "the locked stations shake";
        EXPECT_FALSE(bouncing.empty()) << "panels bounce and buttons pulse";
        EXPECT_TRUE(particlesSeen_) << "the reward and the prompt shower";
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, CalmMotion, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Calm" : "Lively"; });

}  // namespace
