// What a purchase changes in the kitchen, played as a player does: the first kitchen entered by
// its level button before and after buying at the upgrade screen of the same level select.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/Product_Handler.h"
#include "catalogue/SceneNames.h"
#include "kitchen/BPattyStoves.h"
#include "kitchen/CookingItem.h"
#include "kitchen/HotPlate.h"
#include "kitchen/LockedAnswer.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "tests/kitchen/KitchenTestKit.h"
#include "tests/upgrades/UpgradeScreenKit.h"
#include "upgrades/TableUpgrade.h"

namespace upgradetest {
namespace {

struct KitchenLook {
    int burgerStoves = 0;
    float cookingTime = 0;
    int hotPlates = 0;
    std::string pattyPicture;
    int pattyPrice = 0;
};

class UpgradedKitchen : public UpgradeScreen {
  protected:
    // Taps the first level's button and plays on until the kitchen takes input.
    KitchenLook playLevelOne() {
        tap("LevelSelect/LevelList/Content/LevelButtons/Level1");
        for (int i = 0; i < 900 && engine_->world().activeSceneName() != game::kFoodTruckScene; ++i)
            engine_->frame(kFrame);
        EXPECT_EQ(engine_->world().activeSceneName(), game::kFoodTruckScene);
        step(3.2f);  // past the target panel
        KitchenLook look;
        for (BPattyStoves* s : engine_->world().findAll<BPattyStoves>()) {
            if (s->islocked) continue;
            ++look.burgerStoves;
            look.cookingTime = s->cookingTime;
        }
        for (HotPlate* p : engine_->world().findAll<HotPlate>()) look.hotPlates += !p->islocked;
        look.pattyPicture = Product_Handler::instance.get()->getSprite("BPatty");
        tap("Kitchen/BurgerPatty");
        step(0.3f);
        for (BPattyStoves* s : engine_->world().findAll<BPattyStoves>())
            if (auto* patty =
                    s->Item_On_Stove.get() ? s->Item_On_Stove.get()->get<CookingItem>() : nullptr)
                look.pattyPrice = patty->price;
        return look;
    }
};

TEST_F(UpgradedKitchen, TheNextKitchenUsesWhatWasBought) {
    kitchentest::finishTutorials();
    openLevelSelect(0, {{"Level_Locking", 5}, {"totalCoins", 3000}});
    KitchenLook before = playLevelOne();
    EXPECT_EQ(before.burgerStoves, 1);
    EXPECT_FLOAT_EQ(before.cookingTime, 7);
    EXPECT_EQ(before.hotPlates, 1);
    EXPECT_EQ(before.pattyPicture, "BPatty");
    EXPECT_EQ(before.pattyPrice, 5);

    openUpgrades(0);
    buy("BurgerStoveUpgrade");
    buy("HPlateUpgrade");
    buy("BPattyUpgrade");
    ASSERT_EQ(Preferences::totalCoins(), 3000 - 600 - 400 - 700);
    tap("UpgradeScreen/UpgradesPannel/Board/CloseButton");

    KitchenLook after = playLevelOne();
    EXPECT_EQ(after.burgerStoves, 2);
    EXPECT_FLOAT_EQ(after.cookingTime, 5);
    EXPECT_EQ(after.hotPlates, 2);
    EXPECT_EQ(after.pattyPicture, "BPatty_L1");
    EXPECT_EQ(after.pattyPrice, 8);
}

}  // namespace
}  // namespace upgradetest

namespace upgradetest {
namespace {

// A kitchen reached without its level select (the driver, a start on the command line) still
// shows the looks bought before.
TEST_F(UpgradeScreen, AKitchenChosenDirectlyShowsTheBoughtLooks) {
    Preferences::set_bPattyupdate(2);
    Preferences::set_bBraedupdate(1);
    Preferences::set_T2Juiceupdate(1);
    game::chooseLevel(game::kFoodTruckScene, 1);
    Product_Handler* menu = Product_Handler::instance.get();
    EXPECT_EQ(menu->getSprite("BPatty"), "BPatty_L2");
    EXPECT_EQ(menu->BBreadFrontSp, "BBreadFront_L1");
    EXPECT_EQ(menu->BBreadBackSp, "BBreadBack_L1");
    EXPECT_EQ(menu->getSprite("Cheese"), "Cheese");
    game::chooseLevel(game::kTable2Scene, 1);
    EXPECT_EQ(menu->getSprite("T2Juice"), "T2Juice_L1");
}

}  // namespace
}  // namespace upgradetest

namespace upgradetest {
namespace {

struct UnitsCase {
    const char* row;
    int restaurant;
    const char* unit;  // the kitchen's class of what the upgrade adds
    const char* noun;  // what the row's units text must call it
};

// The usable units of that class in the kitchen on screen: shown, and not behind a lock.
int usableUnits(eng::World& w, const std::string& unit) {
    std::set<const eng::GameObject*> locked;
    for (LockedAnswer* a : w.findAll<LockedAnswer>())
        if (a->state().locked) locked.insert(a->station.get());
    int n = 0;
    w.forEachObject(
        [&](eng::GameObject* o) {
            for (auto& c : o->components())
                if (c->isA(unit) && !locked.count(o)) {
                    ++n;
                    break;
                }
        },
        false);
    return n;
}

class UnitsText : public UpgradeScreen, public ::testing::WithParamInterface<UnitsCase> {};

// "2 x Stoves" on a row promises two stoves after the upgrade: the kitchen then has two usable
// units of what the row upgrades, and the text names them.
TEST_P(UnitsText, NamesAndCountsWhatTheUpgradeAdds) {
    const UnitsCase& c = GetParam();
    kitchentest::finishTutorials();
    openUpgrades(c.restaurant, {{"Level_Locking", 22},
                                {"t2Level_Locking", 19},
                                {"t2lock", 1},
                                {"totalCoins", 5000},
                                {"totalGems", 100}});
    TableUpgrade* r = row(c.row);
    const std::string units = text(r->quantityTxt);
    const size_t x = units.find(" x ");
    ASSERT_NE(x, std::string::npos) << units;
    EXPECT_EQ(units.substr(x + 3), c.noun);
    const int promised = std::stoi(units.substr(0, x));
    buy(r);
    ASSERT_EQ(r->upgradeNumber, 1) << "bought";
    tap("UpgradeScreen/UpgradesPannel/Board/CloseButton");
    tap("LevelSelect/LevelList/Content/LevelButtons/Level1");
    const char* kitchen = c.restaurant == 0 ? game::kFoodTruckScene : game::kTable2Scene;
    for (int i = 0; i < 900 && engine_->world().activeSceneName() != kitchen; ++i)
        engine_->frame(kFrame);
    ASSERT_EQ(engine_->world().activeSceneName(), kitchen);
    step(0.5f);
    EXPECT_EQ(usableUnits(engine_->world(), c.unit), promised);
}

INSTANTIATE_TEST_SUITE_P(
    StationRows, UnitsText,
    ::testing::Values(UnitsCase{"BurgerStoveUpgrade", 0, "BPattyStoves", "Stoves"},
                      UnitsCase{"BPlateUpgrade", 0, "BurgerPlate", "Plates"},
                      UnitsCase{"CoffeeMachineUpgrade", 0, "CoffeeMaker", "Machines"},
                      UnitsCase{"HotStoveUpgrade", 0, "HPattyStoves", "Stoves"},
                      UnitsCase{"HPlateUpgrade", 0, "HotPlate", "Plates"},
                      UnitsCase{"SteamerUpgrade", 0, "Steamer", "Steamers"},
                      UnitsCase{"ChickenStoveUpgrade", 0, "ChickenHolder", "Trays"},
                      UnitsCase{"FriesStoveUpgrade", 0, "FriesHolder", "Trays"},
                      UnitsCase{"T2SteakStoveUpgrade", 1, "T2SteakStove", "Stoves"},
                      UnitsCase{"T2SteakPlateUpgrade", 1, "T2SteakPlate", "Plates"},
                      UnitsCase{"T2BBQStoveUpgrade", 1, "T2BBQStove", "Stoves"},
                      UnitsCase{"T2BBQPlateUpgrade", 1, "T2BBQPlate", "Plates"},
                      UnitsCase{"T2JuiceMachineUpgrade", 1, "T2JuiceMaker", "Machines"},
                      UnitsCase{"T2FishStoveUpgrade", 1, "T2FishHolder", "Trays"}),
    [](const auto& info) { return std::string(info.param.row); });

}  // namespace
}  // namespace upgradetest
