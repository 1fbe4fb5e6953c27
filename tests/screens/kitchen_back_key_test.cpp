// The back key and the stored sound switches in the kitchens, played through the real scenes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/AudioSource.h"
#include "screens/LoadingScene.h"
#include "tests/level/LevelTestKit.h"

namespace leveltest {
namespace {

// The key is taken up by a frame, so one is run before the caller looks at the result.
void back(LevelRun& run) {
    run.engine().input().back();
    run.frames(1);
}

// Both halves matter: a visible panel over a running clock, or a stopped clock without the panel,
// does not count as paused.
bool paused(LevelRun& run) {
    return run.otherUI().pausePannel->activeSelf() && run.engine().clock().timeScale == 0;
}

// The same key pauses and resumes. In between, thirty frames must leave the level's time exactly
// where it was, and the kitchen's probe must be off until the level goes on.
TEST(KitchenBackKey, PausesAndResumesTheLevel) {
    LevelRun run("FoodTruck", 2);
    run.step(4);
    back(run);
    EXPECT_TRUE(paused(run));
    EXPECT_FALSE(run.kitchenProbe().enabled());
    const double time = run.time();
    run.step(0);
    run.frames(30);
    EXPECT_EQ(run.time(), time);
    back(run);
    EXPECT_FALSE(paused(run));
    EXPECT_TRUE(run.kitchenProbe().enabled());
}

// Three presses peel off one layer at a time: the first pauses, the second removes the leave
// prompt and leaves the clock stopped, the third resumes in the same scene.
TEST(KitchenBackKey, ClosesTheLeavePromptAndKeepsThePause) {
    LevelRun run("FoodTruck", 2);
    run.step(4);
    back(run);
    run.tap("Panels/PausePanel/LevelSelectButton");
    ASSERT_TRUE(run.world().find("LeavePrompt"));
    const double time = run.time();
    back(run);
    EXPECT_EQ(run.world().find("LeavePrompt"), nullptr) << "the question goes, as Stay would";
    EXPECT_TRUE(paused(run)) << "the level stays paused under it";
    run.frames(30);
    EXPECT_EQ(run.time(), time);
    back(run);
    EXPECT_FALSE(paused(run));
    EXPECT_EQ(run.world().activeSceneName(), "FoodTruck");
}

// A result opens over the kitchen unasked: the key is held off for its first moment, like taps,
// then goes to the level select as the menu button does.
TEST(KitchenBackKey, LeavesTheResultForTheLevelSelectOnceItHasSettled) {
    LevelOptions o;
    o.levelFile = oneLevel(2, 600, 50, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    // Nobody is served here, so the level is left to run until its fail panel opens, and the first
    // key press follows straight after that.
    ASSERT_TRUE(run.stepUntil([&] { return run.result().levelFail->activeSelf(); }));
    back(run);
    EXPECT_FALSE(run.otherUI().pausePannel->activeSelf());
    EXPECT_EQ(run.world().activeSceneName(), "FoodTruck") << "too soon: a key meant for the level";
    // About 0.4 seconds of frames pass before the key is tried again; the same press that was
    // ignored above must now leave the kitchen.
    run.frames(static_cast<int>(0.4f / kFrame));
    back(run);
    run.frames(2);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_NE(run.world().activeSceneName(), "FoodTruck");
}

// Text that cannot be read as a level brings up the message instead of play, and the key must
// still offer a way out, to scene number 1.
TEST(KitchenBackKey, GoesBackFromTheMessageOfAnUnreadableLevel) {
    LevelOptions o;
    o.levelFile = std::optional<std::string>{"not a level file"};
    LevelRun run(std::move(o));
    run.step(1);
    ASSERT_TRUE(run.message().showing());
    back(run);
    run.frames(2);
    EXPECT_EQ(LoadingScene::SceneNumber, 1);
    EXPECT_NE(run.world().activeSceneName(), "FoodTruck") << "as its Back button does";
}

// A stored 0 means on and 1 means off, so the pair 0, 1 expects music without effects. The food
// truck runs all four pairs, the second kitchen the two mixed ones.
TEST(KitchenSwitches, StoredSwitchesSilenceTheKitchen) {
    struct Case {
        const char* scene;
        int music, sounds;
    };
    const Case cases[] = {{"FoodTruck", 0, 0}, {"FoodTruck", 1, 0}, {"FoodTruck", 0, 1},
                          {"FoodTruck", 1, 1}, {"Table2New", 1, 0}, {"Table2New", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.scene << " music " << c.music << " sounds " << c.sounds);
        LevelOptions o = LevelRun::shipped(c.scene, 2);
        // The switches are stored before the scene loads, so the kitchen starts with them and
        // nothing is recorded under other settings.
        o.beforeLoad = [&c](eng::Engine&) {
            Preferences::set_music(c.music);
            Preferences::set_sounds(c.sounds);
        };
        LevelRun run(std::move(o));
        run.step(10);  // customers arrive with their chimes
        auto& recorder = dynamic_cast<eng::RecordingAudio&>(run.engine().audio());
        auto heard = [&](auto pred) {
            return std::any_of(recorder.played().begin(), recorder.played().end(), pred);
        };
        // Clips are sorted by name alone: whatever lacks the music_ prefix counts as an effect, so
        // a music clip named otherwise would fail the cases with sounds off.
        const bool music = heard([](const auto& p) { return p.clip.starts_with("music_"); });
        const bool effects = heard([](const auto& p) { return !p.clip.starts_with("music_"); });
        EXPECT_EQ(music, c.music == 0);
        EXPECT_EQ(effects, c.sounds == 0);
        auto* source = run.world().findPath("Background")->get<eng::AudioSource>();
        EXPECT_EQ(source->isPlaying(), c.music == 0);
    }
}

}  // namespace
}  // namespace leveltest
