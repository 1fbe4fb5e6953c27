// The kitchen's side of the tutorials: the stations advance the guided sequences as a new player
// works through them.
#include "engine/Collider.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "level/Customer.h"
#include "level/Table_Manager.h"
#include "progress/Preferences.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

using TutorialHooks = KitchenPlay;

bool touchable(eng::GameObject* o) {
    auto* box = o ? o->get<eng::BoxCollider>() : nullptr;
    return box && box->enabled();
}

TEST_F(TutorialHooks, ANewPlayersFirstBurger) {
    open("FoodTruck", 1, nullptr, false);  // a fresh store, after the unlock pass
    EXPECT_FALSE(touchable(at("Kitchen/BurgerBread")));
    EXPECT_FALSE(touchable(at("Kitchen/BurgerPatty")));
    step(4.0f + 3.0f);  // the one tutorial customer walks in and shows "T1_A1"
    ASSERT_EQ(Preferences::bBreadtut(), 1);
    EXPECT_TRUE(touchable(at("Kitchen/BurgerBread")));

    tap("Kitchen/BurgerBread");
    EXPECT_EQ(Preferences::bBreadtut(), 2);
    EXPECT_EQ(Preferences::bPattytutTap(), 1);
    EXPECT_TRUE(touchable(at("Kitchen/BurgerPatty")));

    tap("Kitchen/BurgerPatty");
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    step(7.1f);
    EXPECT_TRUE(patty->isCooked);
    EXPECT_EQ(Preferences::bPattytutTap(), 2);
    EXPECT_EQ(Preferences::bPattytutDrag(), 1);
    // The hint waits for the player: no burning meanwhile, however long the stove's burning
    // time, and the customer is still there to be served.
    step(stove("BurgerStove1")->burningTime + 1);
    EXPECT_FALSE(patty->isBurned);

    tap(patty->gameObject());
    EXPECT_EQ(plate("BurgerPlate1")->ItemId, "T1_A1");
    EXPECT_EQ(Preferences::bPattytutDrag(), 2);
    EXPECT_EQ(Preferences::orderServeTut(), 1);

    step(0.3f);
    tap("Kitchen/BurgerPlate1");
    step(2.2f);
    EXPECT_EQ(Preferences::orderServeTut(), 2);
    EXPECT_EQ(coins(), 8 + 3);
}

TEST_F(TutorialHooks, APlayerWhoNeverMetTheBurgerLessonCanStillMakeBurgersLater) {
    // Only level 1 teaches the burger: anywhere else bread and patty work from the start.
    open(
        "FoodTruck", 2,
        [] {
            for (const char* key : {"bBraedLock", "bPlateLock", "bPattyLock", "burgerStoveLock"})
                Preferences::setInt(key, 1);
        },
        false);
    ASSERT_EQ(Preferences::bBreadtut(), 0);
    EXPECT_TRUE(touchable(at("Kitchen/BurgerBread")));
    EXPECT_TRUE(touchable(at("Kitchen/BurgerPatty")));
    pastTargetPanel();
    tap("Kitchen/BurgerBread");
    tap("Kitchen/BurgerPatty");
    EXPECT_NE(onStove("BurgerStove1"), nullptr);
    EXPECT_EQ(Preferences::bBreadtut(), 0);  // no lesson started behind the player's back
}

TEST_F(TutorialHooks, TheHotDogLevelIsHeldUntilTheFirstSausageLandsOnItsPlate) {
    open(
        "FoodTruck", 4,
        [] {
            unlockUpTo(1, 4);
            for (const char* key : {"bBreadtut", "bPattytutTap", "bPattytutDrag", "orderServeTut"})
                Preferences::setInt(key, 2);
        },
        false);
    step(3.6f);  // the hot-dog bread's own hint starts the sequence
    ASSERT_EQ(Preferences::hBreadtut(), 1);
    step(10);
    EXPECT_EQ(table()->Customer_Counter, 0);  // held: nobody comes

    tap("Kitchen/HotBread");
    EXPECT_EQ(Preferences::hPattytutTap(), 1);
    tap("Kitchen/HotPatty");
    step(7.1f);
    EXPECT_EQ(Preferences::hPattytutDrag(), 1);
    tap(onStove("HotDogStove1")->gameObject());
    EXPECT_EQ(plate("HotPlate1")->ItemId, "T1_B1");
    EXPECT_EQ(Preferences::hPattytutDrag(), 2);
    step(4.1f);
    EXPECT_EQ(table()->Customer_Counter, 1);  // released at once: the first customer is on its way
}

}  // namespace
}  // namespace kitchentest
