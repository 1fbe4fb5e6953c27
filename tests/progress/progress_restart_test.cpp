// Progress won in a real level is still there when the game starts again on the same file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../level/LevelTestKit.h"
#include "app/desktop/SqliteStore.h"

namespace {

using leveltest::LevelOptions;
using leveltest::LevelRun;

TEST(ProgressRestart, AWonLevelSurvivesARestartOfTheGame) {
    // The process id keeps test processes that run side by side out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() /
               ("counter_rush_restart_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "progress.db").string();
    {
        LevelOptions o;
        o.scene = "Table2New";
        o.level = 1;
        o.store = eng::openSqliteStore(file, nullptr);
        o.beforeLoad = [](eng::Engine&) { Preferences::set_totalCoins(40); };
        LevelRun run(std::move(o));
        run.step(3.2);
        // Takes the coins past the target directly instead of serving customers, so the decision
        // on the next line is a win.
        run.table().GiveReward(run.table().TargetCoins + 45, 0, false);
        run.table().WinLoseDecision();
        run.frames(1);  // the frame's writes are committed at its end
    }
    {
        LevelOptions o;
        o.store = eng::openSqliteStore(file, nullptr);
        LevelRun run(std::move(o));
        // Winning level 1 moves the lock from its default of 1 to 2.
        EXPECT_EQ(Preferences::t2Level_Locking(), 2);
        EXPECT_EQ(Preferences::t2LevelRattingGetter(1), 3);
        EXPECT_EQ(run.engine().store().getInt("t2Level_Rating1", 0), 3);
        // The bound adds the seeded 40 to the 45 above the target. The target itself is left out,
        // so the check doesn't depend on the level's figure.
        EXPECT_GT(Preferences::totalCoins(), 40 + 45);
        EXPECT_EQ(Preferences::Ads_Play(), 1);
        EXPECT_EQ(Preferences::Level_Locking(), 1) << "the other restaurant is untouched";
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
