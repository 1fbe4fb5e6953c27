// The currency display of the level selects: points and level-up, the claim of a level's reward,
// the next level's reward, the one-time announcement, and the upgrade screen's buttons.
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "catalogue/Economy_Handler.h"

namespace {

using screentest::Progress;
using screentest::Screens;

// Reads the live catalogue instance without a null check, so the callers below enter a screen
// first and look the list up afterwards.
const std::vector<int>& coinList() {
    return Economy_Handler::instance.get()->XpCoinReward;
}
const std::vector<int>& gemList() {
    return Economy_Handler::instance.get()->XpGemReward;
}

// The first three values are stored as subXP, subXP2 and totalXP before the screen opens. The
// others are what it must show and store afterwards, with claimAfter standing for both ClaimPref
// and the claim panel's visibility.
struct PointsCase {
    int points, needed, level;
    const char* shown;
    int levelAfter;
    int claimAfter;
};

// Opening the screen is what turns points into a level. With 149 points against a bar of 50, the
// level goes from 0 to 1 and the text reads 0/140: although 149 would also fill the next bar of
// 140, a second level is not granted and no points carry over.
TEST(CurrencyDisplay, PointsTextAndOneLevelPerOpening) {
    const PointsCase cases[] = {
        {0, 50, 0, "0/50", 0, 0},     // a new player
        {50, 50, 0, "0/140", 1, 1},   // the bar is full: level 1, the next bar needs 90 more
        {149, 50, 0, "0/140", 1, 1},  // 49 + 100: one level, the surplus is dropped
        {30, 140, 1, "30/140", 1, 0},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.points);
        Screens s;
        s.enter(game::kLevelScene,
                {{"subXP", c.points}, {"subXP2", c.needed}, {"totalXP", c.level}});
        EXPECT_EQ(s.text(s.ui().subxpText), c.shown);
        EXPECT_EQ(s.text(s.ui().mainxpText), std::to_string(c.levelAfter));
        EXPECT_EQ(s.pref("ClaimPref"), c.claimAfter);
        // The flag and the panel must agree: a panel without the flag would offer a reward that is
        // not waiting, and a flag without the panel would hide one that is.
        EXPECT_EQ(s.ui().claimPannel.get()->activeSelf(), c.claimAfter == 1);
    }
}

TEST(CurrencyDisplay, CoinsAndGemsAreShown) {
    Screens s;
    s.enter(game::kT2LevelScene, {{"totalCoins", 1234}, {"totalGems", 56}});
    EXPECT_EQ(s.text(s.ui().coinText), "1234");
    EXPECT_EQ(s.text(s.ui().gemText), "56");
}

// A negative amount is a marker, not a reward: the test then looks the expected value up in the
// catalogue once the screen is open.
struct ClaimCase {
    int level;
    int coins, gems;  // < 0: read from the catalogue's lists for this level
};

// The lists start at level 1, so level 3 is paid from index 2 and level 8 from index 7. Levels 9
// and 12 have fixed expectations instead, a hundred coins per level and 10 gems, which gives 900
// and 1200 coins.
TEST(CurrencyDisplay, ClaimPaysTheRewardOfTheCurrentLevel) {
    for (const ClaimCase c : {ClaimCase{9, 900, 10}, ClaimCase{12, 1200, 10}, ClaimCase{3, -1, -1},
                              ClaimCase{8, -1, -1}}) {
        SCOPED_TRACE(c.level);
        Screens s;
        // ClaimPref makes a reward wait. The bar of 5000 keeps the opening from adding a level,
        // which would change the reward under test, and t2lockpopUp keeps the steakhouse
        // announcement away, since levels 8, 9 and 12 are high enough to bring it up.
        s.enter(game::kLevelScene, {{"totalXP", c.level},
                                    {"ClaimPref", 1},
                                    {"totalCoins", 100},
                                    {"totalGems", 5},
                                    {"subXP2", 5000},
                                    {"t2lockpopUp", 1}});
        int coins = c.coins >= 0 ? c.coins : coinList().at(static_cast<size_t>(c.level - 1));
        int gems = c.gems >= 0 ? c.gems : gemList().at(static_cast<size_t>(c.level - 1));
        eng::GameObject* panel = s.ui().claimPannel.get();
        ASSERT_TRUE(panel->activeSelf());
        eng::GameObject* box = panel->child(0);
        // The amounts are reached by position: the box's first child holds the coin text and its
        // second the gem text, so reordering those objects breaks these lookups.
        EXPECT_EQ(box->child(0)->child(0)->get<eng::Text>()->text, std::to_string(coins));
        EXPECT_EQ(box->child(1)->child(0)->get<eng::Text>()->text, std::to_string(gems));

        s.tap("ClaimButton");
        EXPECT_EQ(s.pref("totalCoins"), 100 + coins);
        EXPECT_EQ(s.pref("totalGems"), 5 + gems);
        EXPECT_EQ(s.pref("ClaimPref"), 0);
        EXPECT_EQ(s.text(s.ui().coinText), std::to_string(100 + coins));
        EXPECT_TRUE(s.ui().CoinAnim.get()->activeSelf());
        EXPECT_TRUE(s.ui().GemAnim.get()->activeSelf());
        // The two waits bracket the closing sequence: after 0.6 seconds the panel is gone while
        // the coins still fly, and after 1.5 seconds in all both animations are off.
        s.seconds(0.6f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(s.ui().CoinAnim.get()->activeSelf());
        s.seconds(0.9f);
        EXPECT_FALSE(s.ui().CoinAnim.get()->activeSelf());
        EXPECT_FALSE(s.ui().GemAnim.get()->activeSelf());

        // Nothing waits any more: claiming again (the next opening) pays nothing.
        s.ui().ClaimClick();
        EXPECT_EQ(s.pref("totalCoins"), 100 + coins);
    }
}

// SubXpShow may add a level while the screen is open, but the claim panel waits for the next
// entry. Here 10 + 500 points pass the bar of 230, so level 2 becomes 3 at once, and the second
// enter, given no new progress, finds the reward waiting.
TEST(CurrencyDisplay, ClaimWaitsForTheNextOpeningAfterALevelUp) {
    Screens s;
    s.enter(game::kLevelScene, {{"totalXP", 2}, {"subXP", 10}, {"subXP2", 230}});
    EXPECT_FALSE(s.ui().claimPannel.get()->activeSelf());
    Preferences::AddSubXp(500);  // a purchase's points
    s.ui().SubXpShow();
    EXPECT_EQ(s.pref("totalXP"), 3);
    EXPECT_FALSE(s.ui().claimPannel.get()->activeSelf());
    s.enter(game::kLevelScene);
    EXPECT_TRUE(s.ui().claimPannel.get()->activeSelf());
}

// The next reward is read at the index of the current level, one further than the claim reads.
// Level 0 shows index 0 and level 8 shows index 8, so both lists need at least nine entries; from
// level 9 on the amounts are level times 100 coins and 10 gems.
TEST(CurrencyDisplay, NextRewardReadsTheListsUpToLevelEight) {
    for (int level : {0, 7, 8, 9, 12}) {
        SCOPED_TRACE(level);
        Screens s;
        s.enter(game::kLevelScene, {{"totalXP", level}, {"subXP2", 5000}});
        auto i = static_cast<size_t>(level);
        std::string coins =
            level < 9 ? std::to_string(coinList().at(i)) : std::to_string(level * 100);
        std::string gems = level < 9 ? std::to_string(gemList().at(i)) : "10";
        EXPECT_EQ(s.text(s.ui().coinRewardTxt), coins);
        EXPECT_EQ(s.text(s.ui().gemRewardTxt), gems);
    }
}

// The announcement needs level 5 or more, and either flag, t2lockpopUp or t2lock, is enough to
// hold it back.
TEST(CurrencyDisplay, SteakhouseAnnouncementIsShownOnce) {
    struct Case {
        Progress progress;
        bool shown;
    } cases[] = {
        {{{"totalXP", 5}}, true},
        {{{"totalXP", 4}}, false},
        {{{"totalXP", 7}, {"t2lockpopUp", 1}}, false},
        {{{"totalXP", 7}, {"t2lock", 1}}, false},
    };
    for (const Case& c : cases) {
        Screens s;
        Progress p = c.progress;
        // A bar this long keeps the opening from raising the level, so the case is judged at the
        // level it states.
        p["subXP2"] = 5000;
        s.enter(game::kLevelScene, p);
        EXPECT_EQ(s.ui().T2UnlockPopup.get()->activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(s.pref("t2lockpopUp"), 1);
        s.seconds(0.5f);
        s.tap("OkButton");
        EXPECT_FALSE(s.ui().T2UnlockPopup.get()->activeSelf());
        // The other level select is entered on purpose: the stored flag must silence the
        // announcement there too.
        s.enter(game::kT2LevelScene);
        EXPECT_FALSE(s.ui().T2UnlockPopup.get()->activeSelf());
    }
}

// The upgrade screen comes later; until it is wired its buttons must be harmless.
TEST(CurrencyDisplay, UpgradeScreenButtonsWithoutTheirPanelsDoNothing) {
    Screens s;
    // Level 5 makes the upgrades button pressable, as it stays disabled up to level 3; otherwise
    // the tap below would prove nothing.
    s.enter(game::kLevelScene, {{"Level_Locking", 5}});
    UpdateUIManager& ui = s.ui();
    ui.KitchenClick();
    ui.IngredientClick();
    ui.CloseUpgrades();
    s.tap("UpgradesButton");
    EXPECT_EQ(s.world().activeSceneName(), game::kLevelScene);
}

TEST(CurrencyDisplay, TabsSwapPicturesLabelsAndPages) {
    Screens s;
    s.enter(game::kLevelScene);
    UpdateUIManager& ui = s.ui();
    // The label must be the tab's first child, because the colour checks below reach it through
    // child(0).
    auto tab = [&](const char* name) {
        eng::GameObject* t = s.world().create(name);
        t->add<eng::Image>();
        s.world().create("Label", t)->add<eng::Text>();
        return t;
    };
    eng::GameObject* kitchen = tab("KitchenTab");
    eng::GameObject* ingredient = tab("IngredientTab");
    eng::GameObject* kitchenPage = s.world().create("KitchenPage");
    eng::GameObject* ingredientPage = s.world().create("IngredientPage");
    ui.kitchenBt = kitchen;
    ui.ingredientBt = ingredient;
    ui.kitchenPannel = kitchenPage;
    ui.ingredientPannel = ingredientPage;
    // Pictures that exist: a missing one is shown as a tinted stand-in instead.
    ui.clicked = "button_orange";
    ui.unclicked = "button_round";
    const eng::Color selected{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
    const eng::Color other{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};
    // Starting with the ingredient tab and then going to the kitchen makes the second pass undo
    // what the first one set, so a click that forgets to reset the other tab is caught.
    for (bool toKitchen : {false, true}) {
        SCOPED_TRACE(toKitchen);
        toKitchen ? ui.KitchenClick() : ui.IngredientClick();
        eng::GameObject* on = toKitchen ? kitchen : ingredient;
        eng::GameObject* off = toKitchen ? ingredient : kitchen;
        EXPECT_EQ(on->get<eng::Image>()->sprite, "button_orange");
        EXPECT_EQ(off->get<eng::Image>()->sprite, "button_round");
        // Green alone tells the two label colours apart: 251/255 is about 0.98 and 51/255 is 0.2.
        EXPECT_FLOAT_EQ(on->child(0)->get<eng::Text>()->color.g, selected.g);
        EXPECT_FLOAT_EQ(off->child(0)->get<eng::Text>()->color.g, other.g);
        EXPECT_EQ(kitchenPage->activeSelf(), toKitchen);
        EXPECT_EQ(ingredientPage->activeSelf(), !toKitchen);
    }
}

}  // namespace
