/*
 * Checks which lock keys a pass over a restaurant's unlock table opens for a given highest level.
 * The parameterised cases set the progress of one table, run the pass and read a single key back.
 * Two plain tests guard the table itself, whose keys must be known to Preferences, and the rule
 * that a pass never closes a key.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "screens/LevelUnlocks.h"

namespace {

struct Case {
    int table;
    int highestLevel;
    const char* key;
    int expected;
};

class LevelUnlocksTest : public ::testing::TestWithParam<Case> {
  protected:
    // Every case gets a fixture and so an engine of its own, constructed before the test body
    // touches Preferences.
    eng::Engine engine_;
};

TEST_P(LevelUnlocksTest, OpensAKeyOnceItsLevelIsReached) {
    const Case& c = GetParam();
    // Only the table under test gets progress; the other one's stays as it began.
    if (c.table == 1) Preferences::set_Level_Locking(c.highestLevel);
    if (c.table == 2) Preferences::set_t2Level_Locking(c.highestLevel);
    LevelUnlocks::Run(c.table);
    EXPECT_EQ(Preferences::getInt(c.key), c.expected);
}

// Many cases sit on both sides of a threshold: steamerLock is still 0 at level 3 and 1 at level 4.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, LevelUnlocksTest,
    ::testing::Values(Case{1, 1, "bBraedLock", 1}, Case{1, 1, "coffeeMachineLock", 1},
                      Case{1, 1, "hPattyLock", 0}, Case{1, 3, "steamerLock", 0},
                      Case{1, 4, "steamerLock", 1}, Case{1, 4, "hPlateLock", 1},
                      Case{1, 7, "sauseLock", 0}, Case{1, 8, "sauseLock", 1},
                      Case{1, 11, "saladLock", 1}, Case{1, 11, "cheeseLock", 0},
                      Case{1, 12, "cheeseLock", 1}, Case{1, 16, "mustardLock", 1},
                      Case{1, 18, "chickenStoveLock", 1}, Case{1, 19, "cakeLock", 0},
                      Case{1, 20, "cakeLock", 1}, Case{1, 21, "friesLock", 0},
                      Case{1, 22, "friesStoveLock", 1}, Case{2, 1, "t2SteakStoveLock", 1},
                      Case{2, 1, "T2JuiceMachineLock", 1}, Case{2, 3, "t2BBQLock", 0},
                      Case{2, 4, "t2BBQPlateLock", 1}, Case{2, 6, "t2BBQSauseLock", 0},
                      Case{2, 7, "t2BBQSauseLock", 1}, Case{2, 10, "t2SteakSaladLock", 1},
                      Case{2, 12, "t2SteakSauseLock", 1}, Case{2, 15, "t2BBQSaladLock", 1},
                      Case{2, 17, "t2IceCreamMachineLock", 1}, Case{2, 18, "t2FishLock", 0},
                      Case{2, 19, "t2FishPlateLock", 1},
                      // one restaurant's pass leaves the other's keys alone
                      Case{1, 40, "t2SteakLock", 0}, Case{2, 40, "bPattyLock", 0}),
    [](const auto& info) {
        // Gives names such as Table1Level4_steamerLock. Names must be unique, so two cases may not
        // agree in table, level and key together.
        const Case& c = info.param;
        return "Table" + std::to_string(c.table) + "Level" + std::to_string(c.highestLevel) + "_" +
               c.key;
    });

TEST(LevelUnlocks, EveryKeyOfBothTablesIsAStoreKey) {
    for (int table : {1, 2})
        for (const auto& row : LevelUnlocks::rows(table))
            for (const char* key : row.lockKeys) EXPECT_TRUE(Preferences::isKnown(key)) << key;
}

// The key is opened by hand while the highest level is only 1, so a pass that wrote 0 for rows not
// yet reached would fail here.
TEST(LevelUnlocks, NeverClosesWhatIsOpen) {
    eng::Engine engine;
    Preferences::set_hPlateLock(1);
    Preferences::set_Level_Locking(1);
    LevelUnlocks::Run(1);
    EXPECT_EQ(Preferences::hPlateLock(), 1);
}

}  // namespace
