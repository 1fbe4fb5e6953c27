// What a purchase changes in the kitchen, played as a player does: the first kitchen entered by
// its level button before and after buying at the upgrade screen of the same level select.
#include <gtest/gtest.h>

#include "kitchen/BPattyStoves.h"
#include "kitchen/CookingItem.h"
#include "kitchen/HotPlate.h"
#include "level/Product_Handler.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "screens/SceneNames.h"
#include "tests/kitchen/KitchenTestKit.h"
#include "tests/upgrades/UpgradeScreenKit.h"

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
