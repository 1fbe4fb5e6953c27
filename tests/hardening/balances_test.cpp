// Balances and counters at the int limits: a win, a dish or an XP bar beyond them stops at the
// limit instead of wrapping round to a negative fortune.
#include <gtest/gtest.h>

#include <climits>

#include "../level/LevelTestKit.h"
#include "app/shared/SimulatedAds.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "screens/UpdateUIManager.h"
#include "upgrades/UpgradeManager.h"

namespace leveltest {
namespace {

// Level 2 of the first restaurant: one customer with `orders`, a countdown long enough for it.
LevelRun levelAtLimits(const std::string& orders, std::function<void(eng::Engine&)> before) {
    LevelOptions o;
    o.levelFile = oneLevel(300, 60, 0, orders);
    o.beforeLoad = std::move(before);
    return LevelRun(std::move(o));
}

void winByServing(LevelRun& run, const std::vector<std::pair<const char*, int>>& dishes) {
    Customer& c = run.customer(0);
    ASSERT_TRUE(run.stepUntil([&] { return c.isWaiting; }));
    for (const auto& [id, price] : dishes) {
        run.serve(id, price, 1);
        run.step(0.3);
    }
    ASSERT_TRUE(run.stepUntil([&] { return run.result().levelComplete->activeSelf(); }, 60));
}

TEST(Balances, AWinAtTheLimitKeepsCoinsAndCountersThere) {
    LevelRun run = levelAtLimits(R"([["T1_C1"]])", [](eng::Engine& e) {
        e.store().setInt("totalCoins", INT_MAX);
        e.store().setInt("Ads_Play", INT_MAX);
    });
    winByServing(run, {{"T1_C1", 5}});
    EXPECT_EQ(run.engine().store().getInt("totalCoins", 0), INT_MAX);
    EXPECT_EQ(run.engine().store().getInt("Ads_Play", 0), INT_MAX);
}

TEST(Balances, DishesAtTheLimitPayTheLimit) {
    LevelRun run = levelAtLimits(R"([["T1_C1", "T1_A1"]])",
                                 [](eng::Engine& e) { e.store().setInt("totalCoins", 100); });
    winByServing(run, {{"T1_C1", INT_MAX}, {"T1_A1", INT_MAX}});
    EXPECT_EQ(run.target().coinsGot, INT_MAX) << "price sums and tip on top";
    EXPECT_EQ(run.target().tipGot, 6);
    EXPECT_EQ(run.engine().store().getInt("totalCoins", 0), INT_MAX) << "banked";
    EXPECT_EQ(run.result().earnedCoins, INT_MAX);
}

TEST(Balances, TheXpRuleStopsAtTheLimit) {
    eng::Engine e;
    Preferences::set_subXP(INT_MAX - 1);
    Preferences::set_subXP2(INT_MAX);
    Preferences::set_totalXP(INT_MAX);
    EXPECT_TRUE(Preferences::AddSubXp(INT_MAX));
    EXPECT_EQ(Preferences::totalXP(), INT_MAX);
    EXPECT_EQ(Preferences::subXP2(), INT_MAX);
    EXPECT_EQ(Preferences::subXP(), 0);
}

TEST(Balances, TheCoinShortcutAtTheLimitKeepsTheLimit) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine e(std::move(config));
    game::registerScenes(e.world());
    e.store().setInt("totalCoins", INT_MAX - 100);
    e.world().loadSceneNow("MainScene");
    e.frame(kFrame);
    e.input().functionKey(10);
    e.frame(kFrame);
    EXPECT_EQ(Preferences::totalCoins(), INT_MAX);
}

// The screens' own counters and grants: a video's coins, the restaurant and level buttons'
// advert counters and a level-up, each at the limit already.
TEST(Balances, TheScreensCountersAndGrantsStopAtTheLimit) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine e(std::move(config));
    game::registerScenes(e.world());
    for (const char* key : {"totalCoins", "totalGems", "Ads_Play", "Ads_Play1", "totalXP"})
        e.store().setInt(key, INT_MAX);
    e.store().setInt("subXP", 60);  // a level is due
    e.store().setInt("Level_Locking", 4);
    e.world().loadSceneNow("LevelScene");
    e.frame(kFrame);
    UpgradeManager* upgrades = e.world().findFirst<UpgradeManager>(true);
    ASSERT_NE(upgrades, nullptr);
    upgrades->CoinsReward(20);
    upgrades->GemsReward(5);
    UpdateUIManager* ui = e.world().findFirst<UpdateUIManager>(true);
    ui->LevelClick(1);
    ui->HomeClick();
    for (const char* key : {"totalCoins", "totalGems", "Ads_Play", "Ads_Play1", "totalXP"})
        EXPECT_EQ(e.store().getInt(key, 0), INT_MAX) << key;
}

// A bar stored at the limit, filled: the next bar stays at the limit, never a negative one.
TEST(Balances, TheXpBarAtTheLimitStaysThereWhenALevelIsGained) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine e(std::move(config));
    game::registerScenes(e.world());
    e.store().setInt("subXP2", INT_MAX);
    e.store().setInt("subXP", INT_MAX);
    e.world().loadSceneNow("LevelScene");
    e.frame(kFrame);
    UpdateUIManager* ui = e.world().findFirst<UpdateUIManager>(true);
    ASSERT_NE(ui, nullptr);
    ui->SubXpShow();
    EXPECT_EQ(Preferences::subXP2(), INT_MAX);
    EXPECT_EQ(Preferences::subXP(), 0);
}

// Goal counts that add, and the goals that sum two upgrade levels, at the limit.
TEST(Balances, GoalCountsAndSumsStopAtTheLimit) {
    eng::Engine e;
    AchievmentAndMissionHandler goals;
    e.store().setInt(std::string(GameConstants::Out_of_Coins), INT_MAX);
    goals.set_OUT_OF_COINS(1);
    EXPECT_EQ(goals.OUT_OF_COINS(), INT_MAX);
    e.store().setInt(std::string(GameConstants::Good_Day), INT_MIN);
    goals.set_GOOD_DAY(-1);
    EXPECT_EQ(goals.GOOD_DAY(), INT_MIN);
    for (const char* key :
         {"hPlateupdate", "hotStoveupdate", "t2SteakPlateupdate", "t2SteakStoveupdate"})
        e.store().setInt(key, INT_MAX);
    goals.XpRelatedAcheivements();
    EXPECT_EQ(goals.Give_Best_T1(), INT_MAX);
    EXPECT_EQ(goals.Give_Best_T2(), INT_MAX);
}

}  // namespace
}  // namespace leveltest
