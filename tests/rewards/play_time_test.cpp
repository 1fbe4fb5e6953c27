// The play-time goal: seconds of game time counted once per run, standing still while a level
// is paused or lost, and carried into the next run only once a whole hour was reached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/desktop/SqliteStore.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "tests/level/LevelTestKit.h"
#include "tests/rewards/RewardsTestKit.h"

namespace rewardstest {
namespace {

float played() {
    return AchievmentAndMissionHandler::instance->currentTimeSpane;
}

class PlayTimeRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("counter_rush_play_time_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        file_ = (dir_ / "progress.db").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // A new run of the game on the same progress file.
    std::unique_ptr<PanelRun> launch() {
        Options o;
        o.store = eng::openSqliteStore(file_, nullptr);
        return std::make_unique<PanelRun>(std::move(o));
    }

    std::filesystem::path dir_;
    std::string file_;
};

TEST_F(PlayTimeRuns, FiftyMinutesStartAgainFromZeroAndAFinishedHourCarriesOver) {
    {
        auto run = launch();
        run->seconds(50 * 60, 0.25f);
        EXPECT_FLOAT_EQ(played(), 3000);
        run->openPanel();
        run->openTab("Missions");
        EXPECT_EQ(run->status("Play for an hour"), "50/60 min");
        EXPECT_FALSE(run->claimShown("Play for an hour"));
    }
    {
        auto run = launch();
        EXPECT_FLOAT_EQ(played(), 0);
        run->seconds(10);
        EXPECT_FLOAT_EQ(played(), 10);
        run->seconds(3590, 0.25f);
        EXPECT_FLOAT_EQ(played(), 3600);
        run->frames(1);
        EXPECT_EQ(run->store().getFloat("Play for an hour", 0), 3600);
    }
    {
        auto run = launch();
        EXPECT_FLOAT_EQ(played(), 3600) << "at once, before any second of this run";
        run->openPanel();
        run->openTab("Missions");
        EXPECT_EQ(run->status("Play for an hour"), "60/60 min");
        EXPECT_TRUE(run->claimShown("Play for an hour"));
        EXPECT_EQ(run->place("Play for an hour"), 0);
    }
}

TEST(PlayTime, FramesThatDoNotDivideASecondNeverStretchTheCount) {
    PanelRun run;
    run.seconds(300, 0.3f);
    EXPECT_NEAR(played(), 300, 1);
}

// Counted in seconds, read in whole minutes: 975 s is 16 of 60 minutes, not "975/3600".
TEST(PlayTime, ThePlayTimeEntryShowsTheMinutesWhenItComesIntoView) {
    PanelRun run;
    run.seconds(975, 0.25f);
    run.openPanel();
    run.openTab("Missions");
    EXPECT_EQ(run.status("Play for an hour"), "16/60 min");
    run.closePanel();
    run.seconds(45, 0.25f);
    run.openPanel();  // on the first tab: the mission entry is out of view
    run.openTab("Missions");
    EXPECT_EQ(run.status("Play for an hour"), "17/60 min");
}

TEST(PlayTime, TheCounterStandsStillWhileALevelIsPausedOrLost) {
    leveltest::LevelOptions o;
    o.levelFile = leveltest::oneLevel(20, 60, 500, R"([["T1_C1"], ["T1_C1"]])");
    leveltest::LevelRun run(std::move(o));
    run.step(5);
    const float before = played();
    run.tap("HUD/PauseButton");
    ASSERT_EQ(run.engine().clock().timeScale, 0);
    run.step(30);
    EXPECT_FLOAT_EQ(played(), before);
    run.tap("Panels/PausePanel/ResumeButton");
    run.step(2.01);
    EXPECT_FLOAT_EQ(played(), before + 2);

    // Nothing served: the countdown runs out and the level is lost.
    ASSERT_TRUE(run.stepUntil([&] { return run.engine().clock().timeScale == 0; }, 60));
    const float lost = played();
    run.step(30);
    EXPECT_FLOAT_EQ(played(), lost);
}

}  // namespace
}  // namespace rewardstest
