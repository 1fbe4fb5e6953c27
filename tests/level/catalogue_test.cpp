// The level and order catalogues as the level driver and the kitchen use them.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "catalogue/Product_Handler.h"

namespace leveltest {
namespace {

using Items = std::vector<std::string>;

// Each case goes through a pointer to its recogniser, so one table covers all four. A plate must
// match an order's pieces exactly, in whatever sequence: the burger lacking its back bread and the
// hot dog with both sauces each give an empty ID.
TEST(OrderCatalogue, PlatesAreRecognisedWhateverTheOrderOfTheirPieces) {
    LevelRun run("FoodTruck", 1);
    run.frames(1);
    Product_Handler& menu = *Product_Handler::instance.get();
    struct Case {
        Items pieces;
        std::string (Product_Handler::*recognise)(const Items&) const;
        const char* id;
    } cases[] = {
        {{"BPatty", "BBreadBack", "Salad", "BBreadFront"},
         &Product_Handler::BurgerIdFound,
         "T1_A2"},
        {{"BBreadFront", "BPatty"}, &Product_Handler::BurgerIdFound, ""},
        {{"HBreadBack", "Mustard", "HPatty", "HBreadFront"}, &Product_Handler::HotIdFound, "T1_B3"},
        {{"HBreadFront", "HPatty", "HBreadBack", "Sause", "Mustard"},
         &Product_Handler::HotIdFound,
         ""},
        {{"t2steakPlate", "t2Steak", "t2SteakSalad", "t2SteakSause"},
         &Product_Handler::T2SteakIdFound,
         "T2_A4"},
        {{"t2BBQ", "t2bbqPlate"}, &Product_Handler::T2BBQIdFound, "T2_B1"},
    };
    for (const auto& c : cases) EXPECT_EQ((menu.*c.recognise)(c.pieces), c.id);
    // The reverse lookup, from ID to pieces. IDs are case-sensitive, and an unknown one yields an
    // empty list.
    EXPECT_EQ(menu.Order_Cases_Set("T1_A1"), (Items{"BBreadFront", "BPatty", "BBreadBack"}));
    EXPECT_TRUE(menu.Order_Cases_Set("t1_a1").empty());
}

// loadSprite counts restaurants from 0, unlike the table numbers in the level file: 1 is the
// steakhouse with 11 pictures, 0 the food truck with 14. Each load replaces the former set, and an
// index with no restaurant leaves it empty. A picture missing from the set is reported as an empty
// name.
TEST(OrderCatalogue, PicturesAreThoseOfTheRestaurantLoadedLast) {
    LevelRun run("Table2New", 1);
    Product_Handler& menu = *Product_Handler::instance.get();
    EXPECT_EQ(menu.ItemsSps.size(), 11u);
    EXPECT_EQ(menu.getSprite("Coffee"), "");
    EXPECT_EQ(menu.getSprite("t2Fish"), "t2Fish");
    // The field is changed before the reload, so the lookup must return the new picture under the
    // unchanged item key.
    menu.t2FishSp = "t2Fish_L2";  // an upgraded look keeps the item's name
    menu.loadSprite(1);
    EXPECT_EQ(menu.getSprite("t2Fish"), "t2Fish_L2");
    menu.loadSprite(0);
    EXPECT_EQ(menu.ItemsSps.size(), 14u);
    EXPECT_EQ(menu.getSprite("Coffee"), "Coffee");
    menu.loadSprite(2);
    EXPECT_TRUE(menu.ItemsSps.empty());
}

TEST(LevelCatalogue, EachLevelStartGetsFreshListsSharedWithTheDriver) {
    LevelOptions o;
    o.levelFile = oneLevel(60, 30, 10, R"([["T1_C1", "T1_C1"], ["T1_A1"]])");
    // The options own a store through a unique_ptr, so they can be moved but not copied.
    LevelRun run(std::move(o));
    run.frames(1);
    Economy_Handler& catalogue = *Economy_Handler::instance.get();
    EXPECT_TRUE(run.table().CustomerOrderIds.sameAs(catalogue.Order_Ids));
    // Emptying a list through the catalogue must show at the driver, which proves that both hold
    // the same lists and not equal copies.
    catalogue.Order_Ids[0].clear();  // as play consumes them
    EXPECT_TRUE(run.table().CustomerOrderIds[0].empty());
    // Setting up table 1, level 1 again must restore both coffees to the first guest. The repeated
    // ID is kept, since it stands for two separate orders.
    ASSERT_TRUE(catalogue.CustomerIds_Setter(1, 1));
    EXPECT_EQ(catalogue.Order_Ids[0].items(), (Items{"T1_C1", "T1_C1"}));
}

TEST(LevelCatalogue, TheTableNumberPicksTheRestaurantAndElementZeroIsNeverRead) {
    LevelOptions o;
    o.scene = "Table2New";
    // Element 0 is an object, not a list of levels, so reading it as a restaurant would go wrong.
    // The two real entries differ in every number, 61/31/11 against 62/32/12, so a mix-up of
    // tables cannot pass unnoticed.
    o.levelFile = std::string(R"([{"not": "a level list"},
        [{"Time": 61, "Customer Time": 31, "Coins": 11, "Customers": [["T1_C1"]]}],
        [{"Time": 62, "Customer Time": 32, "Coins": 12, "Customers": [["T2_J1"]]}]])");
    o.level = 1;
    LevelRun run(std::move(o));
    run.frames(1);
    EXPECT_EQ(run.table().TargetCoins, 12);
    Economy_Handler& catalogue = *Economy_Handler::instance.get();
    struct Case {
        int table, time, patience, coins;
        const char* order;
    } cases[] = {{2, 62, 32, 12, "T2_J1"}, {1, 61, 31, 11, "T1_C1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(catalogue.CustomerIds_Setter(c.table, 1)) << c.table;
        // The fields with T1 in their names serve both restaurants: after setting up table 2 they
        // hold 62, 32 and 12.
        EXPECT_EQ(catalogue.T1LevelTime, c.time) << c.table;
        EXPECT_FLOAT_EQ(catalogue.T1CustomerTimeGetter(), static_cast<float>(c.patience));
        EXPECT_EQ(catalogue.T1LevelTarget, c.coins) << c.table;
        EXPECT_EQ(catalogue.Order_Ids[0].items(), Items{c.order}) << c.table;
    }
    EXPECT_FALSE(catalogue.CustomerIds_Setter(0, 1)) << "element 0 is no restaurant";
}

// The stored XP value is the level reached. Up to level 8, level n is paid from entry n - 1, so
// level 8 reads entry 7. The later cases expect a hundred coins per level, 1200 at level 12, and a
// flat 10 gems.
TEST(LevelCatalogue, ExperienceRewardsComeFromTheListsUpToLevelEight) {
    LevelRun run("FoodTruck", 1);
    Economy_Handler& catalogue = *Economy_Handler::instance.get();
    // Nine entries are needed because the preview check at the end reads index 8.
    ASSERT_GE(catalogue.XpCoinReward.size(), 9u);
    ASSERT_GE(catalogue.XpGemReward.size(), 9u);
    struct Case {
        int level, coins, gems;
    } cases[] = {{1, catalogue.XpCoinReward[0], catalogue.XpGemReward[0]},
                 {8, catalogue.XpCoinReward[7], catalogue.XpGemReward[7]},
                 {9, 900, 10},
                 {12, 1200, 10}};
    for (const auto& c : cases) {
        // Both purses are emptied for each case, so the totals afterwards equal that one reward.
        Preferences::set_totalCoins(0);
        Preferences::set_totalGems(0);
        Preferences::set_totalXP(c.level);
        catalogue.TotalXpReward();
        EXPECT_EQ(Preferences::totalCoins(), c.coins) << c.level;
        EXPECT_EQ(Preferences::totalGems(), c.gems) << c.level;
    }
    // The preview at level 8 (entry 8) is what level 9 pays.
    EXPECT_EQ(catalogue.XpCoinReward[8], 900);
    EXPECT_EQ(catalogue.XpGemReward[8], 10);
}

TEST(LevelCatalogue, LockTwiceUnlockOnceLeavesOnlyWhatWasOnSwitchedOn) {
    LevelRun run("FoodTruck", 2);
    run.frames(1);
    eng::BoxCollider& on = run.kitchenProbe();
    auto* off = run.world().create("OffProbe")->add<eng::BoxCollider>();
    off->setEnabled(false);
    Economy_Handler& lock = *Economy_Handler::instance.get();
    lock.disableColliders();
    // Locks do not nest: a single unlock must undo both calls. The second lock finds the probe
    // already disabled and must not lose the record that it was on before the first.
    lock.disableColliders();
    EXPECT_FALSE(on.enabled());
    lock.enableColliders();
    EXPECT_TRUE(on.enabled());
    EXPECT_FALSE(off->enabled());
    EXPECT_TRUE(lock.temp_list.empty());
    // Buttons on the panels are not part of the kitchen and stay usable under the lock.
    lock.disableColliders();
    EXPECT_TRUE(run.world().findPath("HUD/PauseButton")->get<eng::BoxCollider>()->enabled());
}

TEST(LevelCatalogue, ACopyOfACatalogueInALaterSceneRemovesItself) {
    LevelRun run("FoodTruck", 2);
    run.frames(1);
    Economy_Handler* first = Economy_Handler::instance.get();
    // The load is requested here and frames are run before checking, which gives the new scene
    // time to come up and its duplicate catalogues time to go. The instance from the first scene
    // has to survive, or the pointer taken above would no longer match.
    run.world().loadScene("Table2New");
    run.frames(2);
    EXPECT_EQ(Economy_Handler::instance.get(), first);
    EXPECT_EQ(run.world().findAll<Economy_Handler>().size(), 1u);
    EXPECT_EQ(run.world().findAll<Product_Handler>().size(), 1u);
}

}  // namespace
}  // namespace leveltest
