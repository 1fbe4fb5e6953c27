// Every upgrade row through the real level select: its locked look, the figures and texts of
// both upgrades, the fully upgraded look, and purchases from each state that write exactly the
// level, price and balance keys, refused when a balance is one short.
#include <gtest/gtest.h>

#include <set>

#include "progress/Preferences.h"
#include "screens/LevelUnlocks.h"
#include "tests/upgrades/UpgradeScreenKit.h"
#include "upgrades/TableUpgrade.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeRow.h"

namespace {

using upgradetest::Keys;
using upgradetest::UpgradeScreen;

// The progress at which each restaurant's upgrade screen can be opened.
Keys openingProgress(int restaurant) {
    if (restaurant == 0) return {{"Level_Locking", 4}};
    return {{"t2Level_Locking", 1}};
}

class EveryRow : public UpgradeScreen, public ::testing::WithParamInterface<const UpgradeRow*> {
  protected:
    const UpgradeRow& r() const { return *GetParam(); }
    TableUpgrade* theRow() { return row(r().className); }

    void rebuild() {
        manager()->KitchenUpgrades();
        manager()->IngredientUpgrades();
    }
    void setBalance(int coins, int gems) {
        Preferences::set_totalCoins(coins);
        Preferences::set_totalGems(gems);
        step(kFrame);
    }
    static constexpr float kFrame = upgradetest::kFrame;

    // What the row shows at `level` right after it was built.
    void expectFigures(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        TableUpgrade* u = theRow();
        auto f = upgradetest::freshFigures(r(), level);
        EXPECT_FALSE(u->islocked);
        EXPECT_EQ(u->upgradeNumber, level);
        EXPECT_EQ(u->coinPrice, f.coins);
        EXPECT_EQ(u->gemPrice, f.gems);
        EXPECT_EQ(u->xpIncrease, f.xp);
        EXPECT_TRUE(u->updateBt.get()->activeSelf());
        EXPECT_FALSE(u->maxBadge.get()->activeSelf());
        EXPECT_EQ(text(u->xpIncreaseTxt), " +" + std::to_string(f.xp));
        EXPECT_TRUE(u->gameObject()->child(2)->activeSelf());
        EXPECT_EQ(text(u->coinPriceTxt), std::to_string(f.coins));
        EXPECT_TRUE(shown(u->coinPriceTxt));
        EXPECT_EQ(shown(u->gemPriceTxt), f.gems > 0);
        if (f.gems > 0) {
            EXPECT_EQ(text(u->gemPriceTxt), std::to_string(f.gems));
        }
        if (r().priceKey) {
            EXPECT_EQ(text(u->advantageTxt), std::to_string(Preferences::getInt(r().priceKey)) +
                                                 " to " + std::to_string(f.advantage) + " price");
            EXPECT_TRUE(shown(u->advantageTxt));
            EXPECT_FALSE(shown(u->quantityTxt));
        } else {
            EXPECT_EQ(shown(u->quantityTxt), f.quantity > 0);
            if (f.quantity > 0) {
                EXPECT_EQ(text(u->quantityTxt),
                          std::to_string(f.quantity) + (r().unitsText ? r().unitsText : ""));
            }
            EXPECT_EQ(shown(u->advantageTxt), f.advantage > 0);
            if (f.advantage > 0) {
                EXPECT_EQ(text(u->advantageTxt), std::to_string(f.advantage) + "% Faster");
            }
        }
        EXPECT_EQ(u->upgradeItemImage.get()->sprite, upgradeLooks(r().picture, r().looks)[level]);
        EXPECT_TRUE(u->upgradeItemImage.get()->gameObject()->activeSelf());
    }

    // A balance one short of either price buys nothing and opens the offer panel.
    void expectRefusedWhenShort() {
        TableUpgrade* u = theRow();
        const int coins = u->coinPrice, gems = u->gemPrice;
        setBalance(coins - 1, gems);
        EXPECT_EQ(u->coinPriceTxt.get()->color, Upgrade::kShortRed);
        Keys before = snapshot();
        buy(u);
        EXPECT_TRUE(changed(before, snapshot()).empty());
        EXPECT_TRUE(offerShown());
        tap(manager()->shopPannel.get()->findPath("Board/CloseButton"));
        EXPECT_FALSE(offerShown());
        if (gems > 0) {
            setBalance(coins, gems - 1);
            EXPECT_EQ(u->gemPriceTxt.get()->color, Upgrade::kShortRed);
            before = snapshot();
            buy(u);
            EXPECT_TRUE(changed(before, snapshot()).empty());
            EXPECT_TRUE(offerShown());
            tap(manager()->shopPannel.get()->findPath("Board/CloseButton"));
        }
    }

    // Balances equal to the prices are enough; exactly these keys change.
    void expectBoughtWithExactBalance(int level) {
        TableUpgrade* u = theRow();
        const int gems = u->gemPrice, xp = u->xpIncrease, advantage = u->advantage;
        setBalance(u->coinPrice, gems);
        EXPECT_EQ(u->coinPriceTxt.get()->color, Upgrade::kPriceInk);
        Keys before = snapshot();
        buy(u);
        Keys expected{
            {"totalCoins", 0}, {"subXP", before.at("subXP") + xp}, {r().levelKey, level + 1}};
        if (gems > 0) expected["totalGems"] = 0;
        if (r().priceKey && advantage != before.at(r().priceKey))
            expected[r().priceKey] = advantage;
        EXPECT_EQ(changed(before, snapshot()), expected);
        EXPECT_FALSE(offerShown());
    }
};

TEST_P(EveryRow, LockedLevelsAndPurchases) {
    openUpgrades(r().restaurant, openingProgress(r().restaurant));
    TableUpgrade* u = theRow();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(text(u->upgradeItemTxt), r().title);

    // Locked: the message, no picture, no button, no figures.
    Preferences::setInt(r().lockKey, 0);
    rebuild();
    EXPECT_TRUE(u->islocked);
    EXPECT_EQ(text(u->lockText), r().lockMessage);
    EXPECT_TRUE(u->gameObject()->child(8)->activeSelf());
    EXPECT_FALSE(u->updateBt.get()->activeSelf());
    EXPECT_FALSE(u->upgradeItemImage.get()->gameObject()->activeSelf());
    EXPECT_FALSE(shown(u->coinPriceTxt));
    EXPECT_FALSE(u->gameObject()->child(2)->activeSelf());
    Keys before = snapshot();
    manager()->ItemUpgraded(u);
    EXPECT_TRUE(changed(before, snapshot()).empty());

    Preferences::setInt(r().lockKey, 1);
    rebuild();
    EXPECT_FALSE(u->gameObject()->child(8)->activeSelf());
    expectFigures(0);
    expectRefusedWhenShort();
    expectBoughtWithExactBalance(0);
    expectFigures(1);
    expectRefusedWhenShort();
    expectBoughtWithExactBalance(1);

    // Fully upgraded: the last picture and the badge, nothing more to buy.
    EXPECT_EQ(u->upgradeNumber, 2);
    EXPECT_FALSE(u->updateBt.get()->activeSelf());
    EXPECT_TRUE(u->maxBadge.get()->activeInHierarchy());
    EXPECT_FALSE(shown(u->coinPriceTxt));
    EXPECT_FALSE(shown(u->gemPriceTxt));
    EXPECT_FALSE(shown(u->advantageTxt));
    EXPECT_FALSE(u->gameObject()->child(2)->activeSelf());
    EXPECT_EQ(u->upgradeItemImage.get()->sprite, upgradeLooks(r().picture, r().looks)[2]);
    setBalance(100000, 1000);
    before = snapshot();
    manager()->ItemUpgraded(u);
    EXPECT_TRUE(changed(before, snapshot()).empty());
    EXPECT_FALSE(offerShown());
}

std::vector<const UpgradeRow*> allRows() {
    std::vector<const UpgradeRow*> out;
    for (const UpgradeRow& r : upgradeRows()) out.push_back(&r);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryRow, ::testing::ValuesIn(allRows()),
                         [](const auto& info) { return std::string(info.param->className); });

// The table against the store and the unlock pass: every key is a key of the progress with the
// price default the kitchen reads, and every row opens with its restaurant's progress except
// the six the second restaurant never opens.
const std::set<std::string> kNeverOpened{"T2KababStoveUpgrade",    "T2KababPlateUpgrade",
                                         "T2BJuiceMachineUpgrade", "T2OJuiceMachineUpgrade",
                                         "T2YJuiceMachineUpgrade", "T2SoupMachineUpgrade"};

TEST(UpgradeTable, KeysDefaultsAndOpenings) {
    std::set<std::string> names, lockKeys;
    for (const UpgradeRow& r : upgradeRows()) {
        SCOPED_TRACE(r.className);
        EXPECT_TRUE(names.insert(r.className).second);
        EXPECT_TRUE(lockKeys.insert(r.lockKey).second) << "each row opens by a key of its own";
        EXPECT_EQ(Preferences::defaultOf(r.lockKey), 0);
        EXPECT_EQ(Preferences::defaultOf(r.levelKey), 0);
        EXPECT_EQ(r.priceKey != nullptr, r.tab == UpgradeTab::Ingredients);
        EXPECT_EQ(r.orderField != nullptr, r.tab == UpgradeTab::Ingredients);
        if (r.priceKey) {
            EXPECT_EQ(Preferences::defaultOf(r.priceKey), r.priceDefault);
        }
        bool opened = false;
        for (const auto& step : LevelUnlocks::rows(r.restaurant + 1))
            for (const char* key : step.lockKeys) opened = opened || std::string(key) == r.lockKey;
        EXPECT_EQ(opened, !kNeverOpened.count(r.className));
        // The message promises the level that opens the row (the first, for those always open).
        for (const auto& step : LevelUnlocks::rows(r.restaurant + 1)) {
            for (const char* key : step.lockKeys) {
                if (std::string(key) != r.lockKey) continue;
                const int level = step.opensAt == LevelUnlocks::kAlways ? 1 : step.opensAt;
                EXPECT_EQ(r.lockMessage, "Unlock at level " + std::to_string(level));
            }
        }
    }
    EXPECT_FALSE(names.empty());
}

// However far the second restaurant's progress goes, its six rows without a kitchen station
// stay locked behind their messages; every other row is open.
TEST_F(UpgradeScreen, NeverOpenedRowsStayLocked) {
    openUpgrades(1, {{"t2Level_Locking", 40}});
    for (const UpgradeRow& r : upgradeRows()) {
        if (r.restaurant != 1) continue;
        TableUpgrade* u = row(r.className);
        SCOPED_TRACE(r.className);
        EXPECT_EQ(u->islocked, kNeverOpened.count(r.className) == 1);
        if (u->islocked) {
            EXPECT_EQ(text(u->lockText), r.lockMessage);
        }
    }
}

}  // namespace
