// The pause panel beside Resume: the music and sound switches of the settings screen, and a
// way back to the level select that asks first and banks nothing of the level left behind.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "engine/AudioSource.h"

namespace leveltest {
namespace {

// Drives the pause panel by tapping its buttons by path, then compares the stored preferences, the
// switch pictures and the background song. The switch tests cover both a tap during play and a
// value stored before the kitchen loads. The leaving test runs once for each restaurant: it
// declines the prompt, accepts it the second time, and follows the scene change to the level
// select. The stored music and sound values are reversed: 1 means off and 0 means on.
eng::GameObject* at(LevelRun& run, const std::string& path) {
    return run.world().findPath(path);
}

TEST(PausePanel, TheSwitchesTurnMusicAndSoundOffAndOnAndShowIt) {
    for (const char* scene : {"FoodTruck", "Table2New"}) {
        SCOPED_TRACE(scene);
        LevelRun run(scene, 2);
        // By 3.2 s the target panel has closed by itself, so the pause panel opens over a level in
        // play.
        run.step(3.2);
        run.tap("HUD/PauseButton");
        auto* music = at(run, "Panels/PausePanel/MusicSwitch")->get<eng::Image>();
        auto* sound = at(run, "Panels/PausePanel/SoundSwitch")->get<eng::Image>();
        auto* song = at(run, "Background")->get<eng::AudioSource>();
        EXPECT_EQ(music->sprite, "switch_music_on");
        EXPECT_TRUE(song->isPlaying());

        run.tap("Panels/PausePanel/MusicSwitch");
        EXPECT_EQ(Preferences::music(), 1);
        EXPECT_EQ(music->sprite, "switch_music_off");
        EXPECT_FALSE(song->isPlaying());
        run.tap("Panels/PausePanel/SoundSwitch");
        EXPECT_EQ(Preferences::sounds(), 1);
        EXPECT_EQ(sound->sprite, "switch_sound_off");

        run.tap("Panels/PausePanel/MusicSwitch");
        run.tap("Panels/PausePanel/SoundSwitch");
        EXPECT_EQ(Preferences::music(), 0);
        EXPECT_EQ(Preferences::sounds(), 0);
        EXPECT_EQ(music->sprite, "switch_music_on");
        EXPECT_EQ(sound->sprite, "switch_sound_on");
        EXPECT_TRUE(song->isPlaying());
    }
}

TEST(PausePanel, TheStoredSwitchesShowWhenTheKitchenOpens) {
    LevelOptions o = LevelRun::shipped("FoodTruck", 2);
    o.beforeLoad = [](eng::Engine&) { Preferences::set_music(1); };
    LevelRun run(std::move(o));
    // Two frames are enough here, and the pause panel is not opened: its switch must already show
    // the stored value.
    run.frames(2);
    EXPECT_EQ(at(run, "Panels/PausePanel/MusicSwitch")->get<eng::Image>()->sprite,
              "switch_music_off");
    EXPECT_FALSE(at(run, "Background")->get<eng::AudioSource>()->isPlaying());
}

// One restaurant's kitchen scene and the level select that leaving it must lead to.
struct Way {
    const char* scene;
    const char* levelSelect;
};

class LeavingALevel : public ::testing::TestWithParam<Way> {};

TEST_P(LeavingALevel, AsksFirstAndBanksNothing) {
    LevelOptions o = LevelRun::shipped(GetParam().scene, 2);
    o.beforeLoad = [](eng::Engine&) { Preferences::set_totalCoins(100); };
    LevelRun run(std::move(o));
    run.step(3.2);
    // Earns 15 coins and a tip of 3, so a level banked by mistake would turn the stored 100 into
    // 118.
    run.table().GiveReward(15, 3, true);
    run.tap("HUD/PauseButton");

    run.tap("Panels/PausePanel/LevelSelectButton");
    EXPECT_TRUE(at(run, "Panels/LeavePrompt")->activeSelf()) << "it asks";
    run.tap("Panels/LeavePrompt/Box/StayButton");
    EXPECT_FALSE(at(run, "Panels/LeavePrompt")->activeSelf());
    EXPECT_TRUE(run.otherUI().pausePannel->activeSelf()) << "still paused";
    EXPECT_EQ(run.engine().clock().timeScale, 0);

    // Asks a second time, which also shows that staying did not use up the prompt.
    run.tap("Panels/PausePanel/LevelSelectButton");
    run.tap("Panels/LeavePrompt/Box/LeaveButton");
    run.frames(2);
    EXPECT_EQ(run.world().activeSceneName(), "LoadingScene");
    run.step(4);
    EXPECT_EQ(run.world().activeSceneName(), GetParam().levelSelect);
    EXPECT_EQ(Preferences::totalCoins(), 100) << "the level's 18 coins are not banked";
}

// The test name comes from the kitchen scene because Google Test names take no spaces, and
// "T2LevelScene New" has one.
INSTANTIATE_TEST_SUITE_P(Restaurants, LeavingALevel,
                         ::testing::Values(Way{"FoodTruck", "LevelScene"},
                                           Way{"Table2New", "T2LevelScene New"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace leveltest
