// The upgrade table's own edge cases, played on the real screen: the coffee's kept gem figure, the
// coffee machine's gem price arriving with its second upgrade, the fries fryer's XP, the fully
// upgraded selling prices, the experience level a purchase raises, and the rebuild of every row.
#include <gtest/gtest.h>

#include "progress/Preferences.h"
#include "screens/UpdateUIManager.h"
#include "tests/upgrades/UpgradeScreenKit.h"
#include "upgrades/TableUpgrade.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeRow.h"

namespace upgradetest {
namespace {

const Keys kFirstOpen{{"Level_Locking", 4}};

class Edges : public UpgradeScreen {
  protected:
    void pay(int coins, int gems) {
        Preferences::set_totalCoins(coins);
        Preferences::set_totalGems(gems);
    }
};

TEST_F(Edges, CoffeeAsksFiveGemsThenNineHundredWithTheGemFigureKept) {
    openUpgrades(0, kFirstOpen);
    TableUpgrade* coffee = row("CoffeeUpgrade");
    EXPECT_EQ(coffee->coinPrice, 800);
    EXPECT_EQ(coffee->gemPrice, 5);
    pay(800, 5);
    buy(coffee);
    EXPECT_EQ(Preferences::totalCoins(), 0);
    EXPECT_EQ(Preferences::totalGems(), 0);
    EXPECT_EQ(Preferences::coffeeupdate(), 1);
    EXPECT_EQ(Preferences::coffeeprice(), 7);
    // The second upgrade sets no gem figure: the first one's stays while the screen is open.
    EXPECT_EQ(coffee->coinPrice, 900);
    EXPECT_EQ(coffee->gemPrice, 5);
    EXPECT_EQ(text(coffee->gemPriceTxt), "5");
    EXPECT_EQ(text(coffee->advantageTxt), "7 to 9 price");

    // Opened anew the row starts from the scene's figure, chosen to be that same 5.
    openUpgrades(0);
    coffee = row("CoffeeUpgrade");
    EXPECT_EQ(coffee->upgradeNumber, 1);
    EXPECT_EQ(coffee->coinPrice, 900);
    EXPECT_EQ(coffee->gemPrice, findUpgradeRow("CoffeeUpgrade")->sceneGems);
    EXPECT_EQ(coffee->gemPrice, 5);
}

TEST_F(Edges, CoffeeMachineAsks150CoinsThen600AndFiveGems) {
    openUpgrades(0, kFirstOpen);
    TableUpgrade* machine = row("CoffeeMachineUpgrade");
    EXPECT_EQ(machine->coinPrice, 150);
    EXPECT_EQ(machine->gemPrice, 0);
    EXPECT_FALSE(shown(machine->gemPriceTxt));
    pay(150, 0);  // no gems needed for a row that asks none
    buy(machine);
    EXPECT_EQ(Preferences::coffeeMachineupdate(), 1);
    EXPECT_EQ(machine->coinPrice, 600);
    EXPECT_EQ(machine->gemPrice, 5);
    EXPECT_TRUE(shown(machine->gemPriceTxt));
    EXPECT_EQ(text(machine->quantityTxt), "3 x Machines");
    EXPECT_EQ(text(machine->advantageTxt), "40% Faster");
}

TEST_F(Edges, FriesFryerSecondUpgradePays25Xp) {
    openUpgrades(0, {{"Level_Locking", 22}});
    TableUpgrade* fryer = row("FriesStoveUpgrade");
    pay(600, 0);
    buy(fryer);
    EXPECT_EQ(fryer->xpIncrease, 25);
    EXPECT_EQ(text(fryer->xpIncreaseTxt), " +25");
    const int before = Preferences::subXP();
    pay(700, 0);
    buy(fryer);
    EXPECT_EQ(Preferences::subXP(), before + 25);
}

struct FullPrice {
    int restaurant;
    const char* row;
    const char* priceKey;
    int sells;
};
class FullyUpgraded : public Edges, public ::testing::WithParamInterface<FullPrice> {};

TEST_P(FullyUpgraded, SellsForItsLastPrice) {
    const FullPrice& c = GetParam();
    openUpgrades(c.restaurant, c.restaurant == 0 ? kFirstOpen : Keys{{"t2Level_Locking", 1}});
    TableUpgrade* r = row(c.row);
    for (int i = 0; i < 2; ++i) {
        pay(r->coinPrice, r->gemPrice);
        buy(r);
    }
    EXPECT_EQ(Preferences::getInt(c.priceKey), c.sells);
    EXPECT_EQ(r->upgradeNumber, 2);
    EXPECT_TRUE(r->maxBadge.get()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(LastPrices, FullyUpgraded,
                         ::testing::Values(FullPrice{0, "BPattyUpgrade", "bpattyprice", 11},
                                           FullPrice{1, "T2SteakUpgrade", "t2Steakprice", 15},
                                           FullPrice{1, "T2JuiceUpgrade", "T2Juiceprice", 16}));

TEST_F(Edges, APurchaseReachingTheThresholdRaisesTheLevelAtOnce) {
    openUpgrades(0, {{"Level_Locking", 4}, {"subXP", 43}});
    pay(400, 0);
    buy("BbreadUpgrade");  // 7 points: 43 + 7 = 50, the first bar
    EXPECT_EQ(Preferences::totalXP(), 1);
    EXPECT_EQ(Preferences::subXP(), 0);
    EXPECT_EQ(Preferences::subXP2(), 140);
    EXPECT_EQ(Preferences::ClaimPref(), 1);
    EXPECT_EQ(text(ui()->mainxpText), "1");
    EXPECT_EQ(text(ui()->subxpText), "0/140");
    EXPECT_EQ(text(ui()->coinText), "0");
}

TEST_F(Edges, OnePurchaseRebuildsEveryRowOfBothTabs) {
    openUpgrades(0, kFirstOpen);
    auto look = [this](const char* name) {
        TableUpgrade* r = row(name);
        return std::make_tuple(r->islocked, r->upgradeNumber, text(r->coinPriceTxt),
                               text(r->advantageTxt), shown(r->coinPriceTxt));
    };
    auto untouched = look("BurgerStoveUpgrade");
    auto cheese = look("CheeseUpgrade");
    // Progress moves behind the open screen's back, in one row of each tab.
    Preferences::set_hPlateupdate(2);
    Preferences::set_hPattyupdate(1);
    EXPECT_EQ(row("HPlateUpgrade")->upgradeNumber, 0);
    pay(400, 0);
    buy("BbreadUpgrade");
    EXPECT_EQ(row("BbreadUpgrade")->upgradeNumber, 1);
    EXPECT_EQ(row("HPlateUpgrade")->upgradeNumber, 2);
    EXPECT_TRUE(row("HPlateUpgrade")->maxBadge.get()->activeSelf());
    EXPECT_EQ(row("HPattyUpgrade")->upgradeNumber, 1);
    EXPECT_EQ(row("HPattyUpgrade")->coinPrice, 900);
    EXPECT_EQ(look("BurgerStoveUpgrade"), untouched);
    EXPECT_EQ(look("CheeseUpgrade"), cheese);
    EXPECT_TRUE(row("CheeseUpgrade")->islocked);
}

}  // namespace
}  // namespace upgradetest
