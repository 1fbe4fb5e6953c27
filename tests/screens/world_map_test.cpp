// The world map as a player meets it: how the second restaurant looks before and after it is
// bought, buying it, and where the restaurant and home buttons lead.
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "screens/LoadingScene.h"

namespace {

using screentest::Progress;
using screentest::Screens;

eng::GameObject* secondRestaurant(Screens& s) {
    return s.world().findPath("Canvas/TableButtons/Table2Button");
}
// Taken by position among the button's children: 0 is the padlock badge, 1 the name tag.
// Reordering the children means changing these helpers.
eng::GameObject* badge(Screens& s) {
    return secondRestaurant(s)->child(0);
}
eng::GameObject* tag(Screens& s) {
    return secondRestaurant(s)->child(1);
}
eng::GameObject* unlockPanel(Screens& s) {
    return s.world().findPath("WorldPanels/T2LockPannel");
}
// Both parts hang under the panel's first child, not under the panel itself, the notice first and
// the requirement second.
eng::GameObject* levelNotice(Screens& s) {
    return unlockPanel(s)->child(0)->child(0);
}
eng::GameObject* requirement(Screens& s) {
    return unlockPanel(s)->child(0)->child(1);
}
// The object must exist and carry an Image; the result is used without a check.
std::string picture(eng::GameObject* o) {
    return o->get<eng::Image>()->sprite;
}

// Opens the map; a player who has just reached level 5 first answers its announcement.
void enterMap(Screens& s, const Progress& progress) {
    s.enter(game::kWorldScene, progress);
    // The announcement depends on the progress given, so it is looked for instead of expected.
    if (s.find("T2UnlockPopup")) {
        s.seconds(0.5f);  // the announcement grows to full size
        s.tap("OkButton");
        ASSERT_EQ(s.find("T2UnlockPopup"), nullptr) << "the announcement would not close";
    }
}

TEST(WorldMap, SecondRestaurantShowsTheLevelAndWhetherItIsBought) {
    // Level and purchase are varied separately, which shows that the badge and requirement
    // pictures follow the level alone: at level 4 they are the same whether or not the restaurant
    // is bought.
    const struct {
        int xp, bought;
        const char* badge;
        const char* requirement;
        bool notice;
    } cases[] = {
        {4, 0, "world_lock_xp", "req_level_locked", true},
        {5, 0, "world_lock_buy", "req_level_met", false},
        {4, 1, "world_lock_xp", "req_level_locked", true},
        {5, 1, "world_lock_buy", "req_level_met", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("totalXP " + std::to_string(c.xp) + ", t2lock " + std::to_string(c.bought));
        Screens s;
        // Entered directly and not through enterMap, because nothing is tapped here and the
        // objects can be read behind an announcement.
        s.enter(game::kWorldScene, {{"totalXP", c.xp}, {"t2lock", c.bought}});
        EXPECT_EQ(picture(badge(s)), c.badge);
        EXPECT_EQ(picture(requirement(s)), c.requirement);
        EXPECT_EQ(levelNotice(s)->activeSelf(), c.notice);
        // The purchase hides the badge, although its picture goes on following the level.
        EXPECT_EQ(badge(s)->activeSelf(), c.bought == 0);
        EXPECT_EQ(picture(secondRestaurant(s)), c.bought ? "world_t2_open" : "world_t2_closed");
        EXPECT_EQ(picture(tag(s)), c.bought ? "tag_open" : "tag_closed");
        EXPECT_FALSE(unlockPanel(s)->activeSelf());
    }
}

TEST(WorldMap, BuyingTheSecondRestaurantNeedsLevelFiveCoinsAndGems) {
    // Each of the first three cases is short of one thing by the smallest step: 4999 of 5000
    // coins, 9 of 10 gems, level 4 of 5. The fourth lacks everything and lists the whole price,
    // and the last holds it exactly.
    const struct {
        int xp, coins, gems;
        bool bought;
        const char* missing;
    } cases[] = {
        {5, 4999, 10, false, "1 coin"},  {5, 5000, 9, false, "1 gem"},
        {4, 5000, 10, false, "level 5"}, {0, 0, 0, false, "level 5, 5000 coins, 10 gems"},
        {5, 5000, 10, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.xp) + ", " + std::to_string(c.coins) + " coins, " +
                     std::to_string(c.gems) + " gems");
        Screens s;
        enterMap(s, {{"totalXP", c.xp}, {"totalCoins", c.coins}, {"totalGems", c.gems}});
        s.tap(secondRestaurant(s));
        ASSERT_TRUE(unlockPanel(s)->activeSelf()) << "the closed restaurant offers to be bought";
        EXPECT_EQ(s.world().activeSceneName(), game::kWorldScene);
        // Greyed while something is missing; pressed, it says what.
        EXPECT_EQ(picture(s.find("UnlockButton")), c.bought ? "button_green" : "button_grey");
        s.tap("UnlockButton");
        s.seconds(0.2f);
        if (!c.bought) {
            eng::GameObject* missing = s.find("Missing");
            ASSERT_NE(missing, nullptr) << "the greyed button says nothing";
            // Only the shortfall is named, so 4999 coins give "1 coin", in the singular; several
            // items come in the order level, coins, gems.
            EXPECT_EQ(missing->get<eng::Text>()->text, std::string("Still missing:\n") + c.missing);
            EXPECT_FALSE(levelNotice(s)->activeSelf()) << "the message takes the notice's place";
        }
        EXPECT_EQ(s.pref("t2lock"), c.bought ? 1 : 0);
        EXPECT_EQ(unlockPanel(s)->activeSelf(), !c.bought);
        // The successful case starts with exactly 5000 coins and 10 gems, so paying leaves 0 of
        // each; a refused purchase must leave both untouched.
        EXPECT_EQ(s.pref("totalCoins"), c.bought ? 0 : c.coins);
        EXPECT_EQ(s.pref("totalGems"), c.bought ? 0 : c.gems);
        EXPECT_EQ(s.text(s.ui().coinText), std::to_string(s.pref("totalCoins")));
        EXPECT_EQ(s.text(s.ui().gemText), std::to_string(s.pref("totalGems")));
        EXPECT_EQ(picture(secondRestaurant(s)), c.bought ? "world_t2_open" : "world_t2_closed");
        EXPECT_EQ(picture(tag(s)), c.bought ? "tag_open" : "tag_closed");
        EXPECT_EQ(badge(s)->activeSelf(), !c.bought);
        if (c.bought) {
            // Nothing of the offer is left in the way: the restaurant opens at once.
            LoadingScene::SceneNumber = 0;
            s.tap(secondRestaurant(s));
            EXPECT_EQ(s.world().activeSceneName(), game::kLoadingScene);
            EXPECT_EQ(LoadingScene::SceneNumber, 5);
            LoadingScene::SceneNumber = 0;
        }
    }
}

// Each restaurant's picture, padlock badge and name tag are one button: a tap on any of them
// does what the picture does.
TEST(WorldMap, TheTagAndBadgeOfARestaurantAreItsButton) {
    for (const char* part : {"Tag", "LockBadge"}) {
        SCOPED_TRACE(part);
        LoadingScene::SceneNumber = 0;
        Screens s;
        // No progress is given, so the second restaurant starts closed and its parts lead to the
        // offer.
        enterMap(s, {});
        s.tap(s.world().findPath(std::string("Canvas/TableButtons/Table2Button/") + part));
        EXPECT_TRUE(unlockPanel(s)->activeSelf()) << "the closed restaurant offers to be bought";
        s.tap("CloseButton");
        s.tap(s.world().findPath("Canvas/TableButtons/Table1Button/Tag"));
        EXPECT_EQ(s.world().activeSceneName(), game::kLoadingScene);
        EXPECT_EQ(LoadingScene::SceneNumber, 1);
    }
    LoadingScene::SceneNumber = 0;
}

TEST(WorldMap, ClosingTheOfferLeavesTheRestaurantClosed) {
    Screens s;
    // More than enough of everything, so only the closing can be why nothing is bought.
    enterMap(s, {{"totalXP", 5}, {"totalCoins", 6000}, {"totalGems", 20}});
    s.tap(secondRestaurant(s));
    s.tap("CloseButton");
    EXPECT_FALSE(unlockPanel(s)->activeSelf());
    EXPECT_EQ(s.pref("t2lock"), 0);
    EXPECT_EQ(s.pref("totalCoins"), 6000);
}

TEST(WorldMap, ButtonsLeadToTheRestaurantsAndHome) {
    // Ads_Play1 starts at 2: opening a restaurant raises it to 3, going home leaves it. The second
    // restaurant is given as bought, since otherwise its button opens the offer instead of
    // loading.
    const struct {
        const char* button;
        int bought;
        const char* scene;
        int sceneNumber;  // of the loading screen; -1 when the scene loads directly
        int adsPlay1;
    } cases[] = {
        {"Canvas/TableButtons/Table1Button", 0, game::kLoadingScene, 1, 3},
        {"Canvas/TableButtons/Table2Button", 1, game::kLoadingScene, 5, 3},
        {"Canvas/HomeButton", 1, game::kMainScene, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        LoadingScene::SceneNumber = 0;
        Screens s;
        enterMap(s, {{"t2lock", c.bought}, {"Ads_Play1", 2}});
        s.tap(s.world().findPath(c.button));
        EXPECT_EQ(s.world().activeSceneName(), c.scene);
        if (c.sceneNumber >= 0) {
            EXPECT_EQ(LoadingScene::SceneNumber, c.sceneNumber);
        }
        EXPECT_EQ(s.pref("Ads_Play1"), c.adsPlay1);
    }
    LoadingScene::SceneNumber = 0;
}

}  // namespace
