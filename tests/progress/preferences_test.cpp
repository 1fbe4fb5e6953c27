/*
 * Checks that the static Preferences accessors, the key table and the engine's store agree. The
 * accessors take no engine argument and act on the store of the engine alive at the time, so a
 * test that reads or writes values builds an eng::Engine first. Values go in by the named setter
 * or by setInt with a key, and come out by the other route or straight from the store. The last
 * test repeats this across two engines that share one SQLite file.
 */
#include "progress/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/desktop/SqliteStore.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/Items.h"
#include "catalogue/Restaurants.h"
#include "engine/Engine.h"

namespace {

// The set folds equal names together, so a key listed twice leaves names smaller than keys.
TEST(Preferences, EveryIntKeyIsListedOnceWithItsDefault) {
    eng::Engine e;
    const auto& keys = Preferences::intKeys();
    std::set<std::string> names;
    for (const auto& row : keys) names.insert(row.key);
    EXPECT_EQ(names.size(), keys.size());
    // Every key the content rows read and write is one of them.
    for (const catalogue::Item& item : catalogue::items())
        for (const char* key : {item.lockKey, item.levelKey, item.priceKey})
            if (key) {
                // Items may leave a key null, which is skipped. A key that is set must be in the
                // table, spelled exactly the same.
                EXPECT_EQ(names.count(key), 1u) << item.className << ": " << key;
            }
    // Both keys are looked up without a null test, so each restaurant row has to fill them in.
    for (const catalogue::Restaurant& r : catalogue::restaurants())
        for (const char* key : {r.levelLockKey, r.orderServeTutorialKey})
            EXPECT_EQ(names.count(key), 1u) << r.title << ": " << key;
}

TEST(Preferences, FreshStoreReadsTheDefaults) {
    eng::Engine e;
    struct Case {
        const char* key;
        int expected;
        int named;
    };
    // The third column calls the named accessors while the array is being built, so the engine
    // must already exist here.
    const Case cases[] = {
        {"Level_Locking", 1, Preferences::Level_Locking()},
        {"t2Level_Locking", 1, Preferences::t2Level_Locking()},
        {"subXP2", 50, Preferences::subXP2()},
        {"cakeprice", 5, Preferences::cakeprice()},
        {"T2Juiceprice", 8, Preferences::T2Juiceprice()},
        {"bPlateLock", 0, Preferences::bPlateLock()},
        {"totalCoins", 0, Preferences::totalCoins()},
        {"t2Fishprice", 7, Preferences::t2Fishprice()},
        {"isTimerRunningForSpinWheel", 0, Preferences::isTimerRunningForSpinWheel()},
        {"SpinWheelTimeToStore", 0, Preferences::SpinWheelTimeToStore()},
        {"textSize", 0, Preferences::textSize()},
        {"relaxedMode", 0, Preferences::relaxedMode()},
        {"calmMotion", 0, Preferences::calmMotion()},
        {"colourBlindPalette", 0, Preferences::colourBlindPalette()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.named, c.expected) << c.key;
        EXPECT_EQ(Preferences::getInt(c.key), c.expected) << c.key;
    }
    // Reading a default must not write it: the key is still absent after being read twice.
    EXPECT_FALSE(e.store().hasKey("Level_Locking"));
}

TEST(Preferences, KeysAreCaseSensitiveAndUnknownKeysAreRefused) {
    eng::Engine e;
    EXPECT_TRUE(Preferences::isKnown("T2Juicetut"));
    EXPECT_FALSE(Preferences::isKnown("t2Juicetut"));
    EXPECT_TRUE(Preferences::isKnown("bBraedLock"));
    EXPECT_FALSE(Preferences::isKnown("bBreadLock"));
    // A refused write returns false and leaves no key behind. Reading an unknown key gives 0.
    EXPECT_FALSE(Preferences::setInt("bBreadLock", 1));
    EXPECT_FALSE(e.store().hasKey("bBreadLock"));
    EXPECT_EQ(Preferences::getInt("nonsense"), 0);
}

TEST(Preferences, NamedAndGenericAccessorsShareTheStoreKey) {
    eng::Engine e;
    Preferences::set_hPattytutDrag(2);
    // The fallback of -1 tells a missing key from a stored value.
    EXPECT_EQ(e.store().getInt("hPattytutDrag", -1), 2);
    EXPECT_TRUE(Preferences::setInt("totalCoins", -15));  // no clamping: callers check balances
    EXPECT_EQ(Preferences::totalCoins(), -15);
}

// Level 12 gives "t2Level_Rating12" and "Level_Rating12". The two prefixes keep the kitchens
// apart, so 3 and 1 stand side by side. An unrated level reads 0.
TEST(Preferences, RatingKeysAreThePrefixFollowedByTheLevel) {
    eng::Engine e;
    EXPECT_EQ(Preferences::t2LevelRattingGetter(12), 0);
    Preferences::t2LevelRattingSetter(12, 3);
    Preferences::LevelRattingSetter(12, 1);
    EXPECT_EQ(e.store().getInt("t2Level_Rating12", -1), 3);
    EXPECT_EQ(e.store().getInt("Level_Rating12", -1), 1);
    EXPECT_EQ(Preferences::t2LevelRattingGetter(12), 3);
    EXPECT_EQ(Preferences::LevelRattingGetter(3), 0);
}

// The first bar needs 50. 49 falls short, and 1 more fills it exactly: the level rises to 1, subXP
// returns to 0 and the next bar is 50 + 90 = 140. Adding 1000 then fills that bar once, the 860
// left over is lost, and the bar becomes 230.
TEST(Preferences, XpBarsGrowByNinetyAndDropTheSurplus) {
    eng::Engine e;
    EXPECT_FALSE(Preferences::AddSubXp(49));
    EXPECT_TRUE(Preferences::AddSubXp(1));
    EXPECT_EQ(Preferences::totalXP(), 1);
    EXPECT_EQ(Preferences::subXP(), 0);
    EXPECT_EQ(Preferences::subXP2(), 140);
    EXPECT_EQ(Preferences::ClaimPref(), 1);
    // One level per call at most, whatever the amount.
    EXPECT_TRUE(Preferences::AddSubXp(1000));
    EXPECT_EQ(Preferences::totalXP(), 2);
    EXPECT_EQ(Preferences::subXP(), 0);
    EXPECT_EQ(Preferences::subXP2(), 230);
}

TEST(Preferences, XpValuesAreFixed) {
    EXPECT_EQ(Preferences::bbreadxp, 1);
    EXPECT_EQ(Preferences::chickenxp, 2);
    EXPECT_EQ(Preferences::T2Juicexp, 2);
    EXPECT_EQ(Preferences::t2Soupxp, 1);
}

TEST(Preferences, ProgressSurvivesARestartWithASqliteFile) {
    auto path = std::filesystem::temp_directory_path() / "counter_rush_prefs_test.db";
    // A file left by an interrupted run would bring its own values, so it goes first.
    std::filesystem::remove(path);
    {
        eng::EngineConfig cfg;
        cfg.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        cfg.store = eng::openSqliteStore(path.string(), nullptr);
        eng::Engine e(std::move(cfg));
        Preferences::set_totalCoins(321);
        Preferences::t2LevelRattingSetter(12, 2);
        // The frame commits the writes. The scope then ends the first engine before the second
        // opens the same file.
        e.frame(1.0f / 60.0f);
    }
    {
        eng::EngineConfig cfg;
        cfg.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        cfg.store = eng::openSqliteStore(path.string(), nullptr);
        eng::Engine e(std::move(cfg));
        EXPECT_EQ(Preferences::totalCoins(), 321);
        EXPECT_EQ(Preferences::t2LevelRattingGetter(12), 2);
        // Nobody set this key, so it still reads its default of 1 from an existing file.
        EXPECT_EQ(Preferences::Level_Locking(), 1);
    }
    std::filesystem::remove(path);
}

}  // namespace
