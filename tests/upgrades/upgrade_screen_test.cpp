// The upgrade screen as a player handles it: when its button opens it, the tabs, the lists that
// scroll by drag and wheel without buying on a drag, the board that blocks the level select
// behind it, prices that turn red or back as the balance changes, and the offer panel.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "screens/UpdateUIManager.h"
#include "tests/upgrades/UpgradeScreenKit.h"
#include "upgrades/TableUpgrade.h"
#include "upgrades/UpgradeManager.h"

namespace upgradetest {
namespace {

// Both colours are 8-bit channels over 255, so 254, 251, 167 becomes about 0.996, 0.984, 0.655.
// The tabs test compares them with EXPECT_EQ, without a tolerance of its own.
constexpr eng::Color kSelectedLabel{254 / 255.0f, 251 / 255.0f, 167 / 255.0f, 1};
constexpr eng::Color kOtherLabel{85 / 255.0f, 51 / 255.0f, 27 / 255.0f, 1};

// Needs a tab with a child named Label that carries a Text; neither lookup is checked, so a
// renamed child crashes the test instead of failing an expectation.
eng::Color label(eng::GameObject* tab) {
    return tab->findPath("Label")->get<eng::Text>()->color;
}

// Progress 3 and 4 sit on either side of the first restaurant's threshold: the same tap must do
// nothing at 3 and open the panel at 4. The second restaurant has its own progress key and opens
// at 1 already.
TEST_F(UpgradeScreen, TheFirstRestaurantsButtonOpensTheScreenFromLevelFour) {
    openLevelSelect(0, {{"Level_Locking", 3}});
    tap("LevelSelect/UpgradesButton");
    EXPECT_FALSE(panelShown());
    openLevelSelect(0, {{"Level_Locking", 4}});
    tap("LevelSelect/UpgradesButton");
    EXPECT_TRUE(panelShown());
    openLevelSelect(1, {{"t2Level_Locking", 1}});
    tap("LevelSelect/UpgradesButton");
    EXPECT_TRUE(panelShown());
    tap("UpgradeScreen/UpgradesPannel/Board/CloseButton");
    EXPECT_FALSE(panelShown());
}

TEST_F(UpgradeScreen, TabsSwitchPagesLooksAndLabels) {
    openUpgrades(1);
    UpdateUIManager* u = ui();
    eng::GameObject* kitchenTab = u->kitchenBt.get();
    eng::GameObject* ingredientTab = u->ingredientBt.get();
    EXPECT_TRUE(u->kitchenPannel.get()->activeInHierarchy());
    EXPECT_FALSE(u->ingredientPannel.get()->activeInHierarchy());
    EXPECT_EQ(label(kitchenTab), kSelectedLabel);
    // The selected look is recorded from the kitchen tab while it is selected, so the test demands
    // that both tabs share one look without fixing which picture or tint that is.
    eng::Color selectedLook = kitchenTab->get<eng::Image>()->color;
    std::string selectedPicture = kitchenTab->get<eng::Image>()->sprite;

    tap(ingredientTab);
    EXPECT_FALSE(u->kitchenPannel.get()->activeInHierarchy());
    EXPECT_TRUE(u->ingredientPannel.get()->activeInHierarchy());
    EXPECT_EQ(label(ingredientTab), kSelectedLabel);
    EXPECT_EQ(label(kitchenTab), kOtherLabel);
    EXPECT_EQ(ingredientTab->get<eng::Image>()->color, selectedLook);
    EXPECT_EQ(ingredientTab->get<eng::Image>()->sprite, selectedPicture);
    // Colour or picture alone may stay the same; the check fails only when both still match the
    // selected look.
    EXPECT_FALSE(kitchenTab->get<eng::Image>()->color == selectedLook &&
                 kitchenTab->get<eng::Image>()->sprite == selectedPicture);

    tap(kitchenTab);
    EXPECT_TRUE(u->kitchenPannel.get()->activeInHierarchy());
    EXPECT_EQ(label(kitchenTab), kSelectedLabel);
}

TEST_F(UpgradeScreen, ListsScrollByDragAndWheelAndADragNeverBuys) {
    // 5000 coins cover the first row's coin price, which lies between 400 and 419 by the price
    // test below. An unchanged balance therefore means that no purchase was tried, not that one
    // was refused.
    openUpgrades(0, {{"Level_Locking", 4}, {"totalCoins", 5000}});
    tap(ui()->ingredientBt.get());
    eng::GameObject* list = ui()->ingredientPannel.get();
    auto* scroll = list->get<eng::ScrollView>();
    TableUpgrade* first = row("BbreadUpgrade");
    TableUpgrade* last = row("FriesUpgrade");
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    // Rows outside the visible part of the list are expected to be inactive, which is how this
    // test tells what has scrolled in or out.
    EXPECT_FALSE(last->gameObject()->activeInHierarchy());

    // A drag that starts on the first row's button scrolls the list and buys nothing.
    eng::Vec3 from = first->updateBt.get()->position();
    // Objects have world positions while the input takes screen points, so each point of the drag
    // is converted through the camera.
    auto screen = [this](eng::Vec3 w) { return engine_->camera().worldToScreen(w); };
    eng::Vec2 s = screen(from);
    engine_->input().press(s.x, s.y);
    engine_->frame(kFrame);
    // Six moves of 0.5 carry the finger from 0.5 to 3 world units above the button, with a frame
    // after each so the list sees a gradual drag rather than one jump.
    for (int i = 1; i <= 6; ++i) {
        eng::Vec2 m = screen({from.x, from.y + 0.5f * i, 0});
        engine_->input().move(m.x, m.y);
        engine_->frame(kFrame);
    }
    eng::Vec2 end = screen({from.x, from.y + 3, 0});
    engine_->input().release(end.x, end.y);
    step(1.5f);
    EXPECT_EQ(Preferences::bBraedupdate(), 0);
    EXPECT_EQ(Preferences::totalCoins(), 5000);
    // The finger travelled 3 units; asking for more than 2.5 once the list has settled leaves some
    // slack in how the drag is taken up.
    EXPECT_GT(scroll->position(), 2.5f);
    EXPECT_FALSE(first->gameObject()->activeInHierarchy());

    // The wheel down to the end brings the last row in; the list stops at its bound.
    eng::Vec2 at = screen(list->position());
    // Fifty notches are meant to overshoot the list, so a position equal to maxPosition shows that
    // the scroll is clamped.
    engine_->input().wheel(at.x, at.y, 50);
    engine_->frame(kFrame);
    EXPECT_FLOAT_EQ(scroll->position(), scroll->maxPosition);
    EXPECT_TRUE(last->gameObject()->activeInHierarchy());
    tap(last->gameObject()->findPath("Title"));  // a tap on a row's card buys nothing
    EXPECT_EQ(Preferences::totalCoins(), 5000);
}

TEST_F(UpgradeScreen, TheOpenScreenBlocksTheLevelSelectBehindIt) {
    openUpgrades(0, {{"Level_Locking", 4}});
    // Seven is a marker: a level button reached behind the screen would be noticed by this number
    // changing.
    UpdateUIManager::CurrentLevelNumber = 7;
    // Beside the board and on it: neither reaches the level buttons or the home button.
    for (eng::Vec3 w :
         {eng::Vec3{-7.3f, 0.25f, 0}, eng::Vec3{-5.6f, 0.25f, 0}, eng::Vec3{-6.8f, 4.4f, 0}}) {
        eng::Vec2 s = engine_->camera().worldToScreen(w);
        eng::GameObject* hit = eng::Input::hitTest(engine_->world(), engine_->camera(), s.x, s.y);
        ASSERT_NE(hit, nullptr);
        bool underScreen = false;
        // The hit may be any descendant of the screen, so the search climbs through the parents
        // until it meets UpgradeScreen or runs out.
        for (eng::GameObject* o = hit; o; o = o->parent())
            underScreen = underScreen || o->name == "UpgradeScreen";
        EXPECT_TRUE(underScreen) << hit->name;
        engine_->input().press(s.x, s.y);
        engine_->input().release(s.x, s.y);
        engine_->frame(kFrame);
    }
    step(0.5f);
    EXPECT_EQ(UpdateUIManager::CurrentLevelNumber, 7);
    EXPECT_TRUE(panelShown());
}

TEST_F(UpgradeScreen, TheBackKeyClosesTheOfferThenTheScreenBeforeAnyPrompt) {
    openUpgrades(0, {{"Level_Locking", 4}});
    UpgradeManager* manager = engine_->world().findFirst<UpgradeManager>(true);
    manager->OpenShop();
    auto back = [&] {
        engine_->input().back();
        engine_->frame(kFrame);
        step(0.2f);
    };
    auto promptShown = [&] {
        return engine_->world().findPath("PopUps/PromptLayer")->activeSelf();
    };
    back();
    EXPECT_FALSE(manager->shopPannel.get()->activeSelf());
    EXPECT_TRUE(panelShown());
    back();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(promptShown());
    back();
    EXPECT_TRUE(promptShown()) << "with nothing open, the level select's prompt answers";
}

TEST_F(UpgradeScreen, ARefusedPurchaseOffersAVideoThatPaysTwentyCoins) {
    // With no coins the first kitchen row must be refused, and the 20 coins found at the end can
    // only be the video's payment.
    openUpgrades(0, {{"Level_Locking", 4}, {"totalCoins", 0}});
    UpgradeManager* manager = engine_->world().findFirst<UpgradeManager>(true);
    tap(manager->upgradesKitchen[0]->updateBt.get());
    ASSERT_TRUE(manager->shopPannel.get()->activeSelf());
    step(0.6f);  // the offer's videos load once it shows
    tap("UpgradeScreen/OfferPanel/Board/VideoOffer/WatchVideo1");
    ASSERT_TRUE(engine_->ads().fullScreenShowing());
    step(5.2f);  // the whole video
    EXPECT_EQ(Preferences::totalCoins(), 20);
    EXPECT_FALSE(manager->shopPannel.get()->activeSelf());
    EXPECT_TRUE(panelShown()) << "back on the upgrade screen";
}

std::string buttonLook(TableUpgrade* r) {
    return r->updateBt.get()->get<eng::Image>()->sprite;
}

TEST_F(UpgradeScreen, PricesTurnRedAndBackAsTheBalanceChanges) {
    openUpgrades(0, {{"Level_Locking", 4}, {"totalCoins", 399}});
    TableUpgrade* bun = row("BbreadUpgrade");
    EXPECT_EQ(bun->coinPriceTxt.get()->color, Upgrade::kShortRed);
    EXPECT_EQ(buttonLook(bun), "button_grey")
        << "an upgrade the balance cannot pay looks unavailable";
    buy(bun);
    ASSERT_TRUE(offerShown());
    EXPECT_NE(manager()->shopPannel.get()->findPath("Board/VideoOffer"), nullptr);
    manager()->CoinsReward(20);  // what a watched video pays
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(Preferences::totalCoins(), 419);
    EXPECT_EQ(text(ui()->coinText), "419");
    step(kFrame);
    EXPECT_EQ(bun->coinPriceTxt.get()->color, Upgrade::kPriceInk);
    EXPECT_EQ(buttonLook(bun), "button_green");
    EXPECT_EQ(row("BPattyUpgrade")->coinPriceTxt.get()->color, Upgrade::kShortRed);
    EXPECT_EQ(buttonLook(row("BPattyUpgrade")), "button_grey");
    // Coins from elsewhere (a developer's shortcut, a claimed reward) repaint too.
    Preferences::set_totalCoins(100);
    step(kFrame);
    EXPECT_EQ(bun->coinPriceTxt.get()->color, Upgrade::kShortRed);
    EXPECT_EQ(buttonLook(bun), "button_grey");
}

// The coffee asks 800 coins and 5 gems: the offer says which of them the balance lacks, and
// offers its coin videos only when coins are short.
TEST_F(UpgradeScreen, ARefusalSaysWhatIsMissing) {
    const struct {
        int coins, gems;
        const char* title;
        const char* message;
        bool videos;
    } cases[] = {
        {1000, 0, "Need more gems?", "You are 5 gems short.", false},
        {1000, 4, "Need more gems?", "You are 1 gem short.", false},
        {0, 5, "Need more coins?", "Watch a video to earn 20 coins.", true},
        {0, 0, "Need more coins?", "You are also 5 gems short.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.gems) + " gems");
        openUpgrades(0, {{"Level_Locking", 4}, {"totalCoins", c.coins}, {"totalGems", c.gems}});
        buy("CoffeeUpgrade");
        ASSERT_TRUE(offerShown());
        EXPECT_EQ(text(manager()->shopTitle), c.title);
        EXPECT_EQ(text(manager()->shopMessage), c.message);
        EXPECT_EQ(manager()->videoOffer.get()->activeInHierarchy(), c.videos);
        EXPECT_EQ(manager()->gemsHint.get()->activeInHierarchy(), !c.videos)
            << "where gems come from, when only gems are short";
        EXPECT_EQ(Preferences::coffeeupdate(), 0);
    }
}

// Two videos, one offer: the second reads as another chance, not as a copy of the first.
TEST_F(UpgradeScreen, TheOffersTwoVideosAreLabelledApart) {
    openUpgrades(0, {{"Level_Locking", 4}});
    auto caption = [this](const char* video) {
        return at(std::string("UpgradeScreen/OfferPanel/Board/VideoOffer/") + video + "/Caption")
            ->get<eng::Text>()
            ->text;
    };
    EXPECT_EQ(caption("WatchVideo1"), "Watch a video");
    EXPECT_EQ(caption("WatchVideo2"), "Another video");
}

// The screen behind is dimmed evenly, with no band left bright; the currency bar is drawn over
// the shade only while the screen is open.
TEST_F(UpgradeScreen, TheCurrencyBarStaysInSightOverAnEvenShade) {
    openLevelSelect(0, {{"Level_Locking", 4}});
    auto* bar = ui()->gameObject()->get<eng::Canvas>();
    const int rest = bar->order;
    tap("LevelSelect/UpgradesButton");
    eng::GameObject* cover = at("UpgradeScreen/UpgradesPannel/Cover");
    auto* shade = cover->get<eng::Image>();
    ASSERT_NE(shade, nullptr);
    EXPECT_GE(shade->size.x, eng::kViewWidth);
    EXPECT_GE(shade->size.y, eng::kViewHeight);
    EXPECT_EQ(cover->childCount(), 0u) << "one shade, not strips around a bright band";
    EXPECT_GT(bar->order, at("UpgradeScreen")->get<eng::Canvas>()->order);
    tap("UpgradeScreen/UpgradesPannel/Board/CloseButton");
    EXPECT_EQ(bar->order, rest);
}

// A list longer than its window shows a scroll bar: its thumb stands at the top, shorter than the
// track, and reaches the bottom with the last row.
TEST_F(UpgradeScreen, TheListShowsThatItHoldsMore) {
    openUpgrades(0, {{"Level_Locking", 4}});
    eng::GameObject* list = ui()->kitchenPannel.get();
    eng::GameObject* thumb = list->findPath("ScrollBar/Thumb");
    ASSERT_NE(thumb, nullptr);
    ASSERT_TRUE(thumb->activeInHierarchy());
    const float track = list->findPath("ScrollBar")->get<eng::Image>()->size.y;
    const float length = thumb->get<eng::Image>()->size.y;
    EXPECT_LT(length, track * 0.75f);
    const float top = track / 2 - length / 2;
    EXPECT_NEAR(thumb->localPosition.y, top, 0.01f);
    eng::Vec2 at = engine_->camera().worldToScreen(list->position());
    engine_->input().wheel(at.x, at.y, 50);
    engine_->frame(kFrame);
    EXPECT_NEAR(thumb->localPosition.y, -top, 0.01f);
}

// Each row shows its level as two pips, one filled per upgrade bought; a locked row shows none.
TEST_F(UpgradeScreen, RowsShowTheirStepsAsPips) {
    openUpgrades(
        0,
        {{"Level_Locking", 4}, {"bPlateupdate", 1}, {"burgerStoveupdate", 2}, {"totalCoins", 600}});
    auto filled = [](TableUpgrade* r) {
        int on = 0;
        for (const auto& pip : r->stepPips) {
            EXPECT_TRUE(pip.get()->gameObject()->activeSelf());
            on += pip.get()->sprite == "pip_on";
        }
        return on;
    };
    EXPECT_EQ(row("CoffeeMachineUpgrade")->stepPips.size(), 2u);
    EXPECT_EQ(filled(row("CoffeeMachineUpgrade")), 0);
    EXPECT_EQ(filled(row("BPlateUpgrade")), 1);
    EXPECT_EQ(filled(row("BurgerStoveUpgrade")), 2);
    buy("BPlateUpgrade");
    EXPECT_EQ(filled(row("BPlateUpgrade")), 2);
    for (const auto& pip : row("ChickenStoveUpgrade")->stepPips)
        EXPECT_FALSE(pip.get()->gameObject()->activeSelf()) << "locked";
}

}  // namespace
}  // namespace upgradetest
