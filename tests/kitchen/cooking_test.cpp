// Cooking, burning, the dustbin and the steamer in the first kitchen.
#include <string>

#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/DustBin.h"
#include "kitchen/Plate.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

// Opens no kitchen by itself, so each test calls openWith first, with the store keys its case
// needs.
class Cooking : public FirstKitchen {
  protected:
    // Serves one burger, so that a penalty shows in the earnings.
    void earnABurger() {
        // The kitchen must be open and BurgerPlate1 and BurgerStove1 free, as the steps below name
        // them directly.
        seat({"T1_A1"});
        tap("Kitchen/BurgerBread");
        cookAndTap("BurgerPatty", "BurgerStove1");
        step(0.3f);
        tap("Kitchen/BurgerPlate1");
        // Covers the flight to the customer, its leaving and the collecting of its coins.
        step(2.2f);
        // Bread 3 and patty 5, plus a tip of 3. The tests below subtract from this 11.
        ASSERT_EQ(coins(), 11);
    }
};

TEST_F(Cooking, APattyBurnsAtSixteenSecondsAndCostsItsPriceInTheDustbin) {
    openWith({});
    earnABurger();
    // Read beforehand so that the check compares a difference and does not depend on the count the
    // store starts with.
    int fires = AchievmentAndMissionHandler::instance->FOOD_ON_FIRE();

    tap("Kitchen/BurgerPatty");
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    // Without upgrades a patty cooks for 7 s and burns 9 s later; 15.9 s and 16.1 s lie on either
    // side of that 16 s mark.
    step(15.9f);
    EXPECT_TRUE(patty->isCooked);
    EXPECT_FALSE(patty->isBurned);
    step(0.2f);
    EXPECT_TRUE(patty->isBurned);
    EXPECT_EQ(AchievmentAndMissionHandler::instance->FOOD_ON_FIRE(), fires + 1);
    // Burnt food goes on blocking its stove until the player taps it away.
    EXPECT_TRUE(stove("BurgerStove1")->Stove_is_Busy);

    tap(patty->gameObject());
    step(0.3f);  // the hop into the bin
    EXPECT_EQ(coins(), 11 - 5);
    EXPECT_EQ(comp<DustBin>("Kitchen/DustBin")->PriceOfItem, 5);
    // The penalty pops at the bin that took the patty, clear of the guests at the counter.
    eng::Text* penalty = table()->tableUIManager->target->dustBinText.get();
    ASSERT_TRUE(penalty->gameObject()->activeInHierarchy());
    EXPECT_EQ(penalty->text, "-5");
    const eng::Vec3 bin = at("Kitchen/DustBin")->position(),
                    pop = penalty->gameObject()->position();
    // The text has to be straight above the bin and less than 1.5 units up.
    EXPECT_NEAR(pop.x, bin.x, 0.01f);
    EXPECT_GT(pop.y, bin.y);
    EXPECT_LT(pop.y, bin.y + 1.5f);
    EXPECT_FALSE(stove("BurgerStove1")->Stove_is_Busy);
    EXPECT_EQ(onStove("BurgerStove1"), nullptr);
}

TEST_F(Cooking, ABurntItemGoesNowhereButTheBin) {
    openWith({});
    tap("Kitchen/BurgerBread");  // a plate waiting for a patty
    tap("Kitchen/BurgerPatty");
    CookingItem* patty = onStove("BurgerStove1");
    step(16.1f);
    ASSERT_TRUE(patty->isBurned);
    tap(patty->gameObject());
    step(0.3f);
    EXPECT_FALSE(plate("BurgerPlate1")->MainItem1);
    // No burger was sold first here, unlike in the tests that call earnABurger.
    EXPECT_EQ(AchievmentAndMissionHandler::instance->OUT_OF_COINS(), 1);  // thrown away at 0 coins
}

TEST_F(Cooking, ABurntItemOnItsWayToTheBinCostsItsPriceOnce) {
    openWith({});
    earnABurger();
    tap("Kitchen/BurgerPatty");
    step(16.1f);
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_TRUE(patty->isBurned);
    tap(patty->gameObject());
    // Six frames, well inside the 0.3 s allowed for the hop, so the second tap meets the patty in
    // the air.
    step(0.1f);
    tap(patty->gameObject());  // mid-hop
    step(0.5f);
    // A second charge would leave 11 - 5 - 5 = 1.
    EXPECT_EQ(coins(), 11 - 5);
    EXPECT_FALSE(stove("BurgerStove1")->Stove_is_Busy);
}

// The FOOD_ON_FIRE count before and after one patty burns.
struct FireCount {
    int before;
    int after;
};

class FireCounts : public FirstKitchen, public ::testing::WithParamInterface<FireCount> {};

TEST_P(FireCounts, BurningCountsTowardsFoodOnFireUpToNinety) {
    openWith({});
    // The argument is the gap between the wanted count and the current one: with 2 on record and
    // 89 wanted, it is 87.
    AchievmentAndMissionHandler::instance->set_FOOD_ON_FIRE(
        GetParam().before - AchievmentAndMissionHandler::instance->FOOD_ON_FIRE());
    tap("Kitchen/BurgerPatty");
    step(16.1f);
    ASSERT_TRUE(onStove("BurgerStove1")->isBurned);
    EXPECT_EQ(AchievmentAndMissionHandler::instance->FOOD_ON_FIRE(), GetParam().after);
}

// One row from the start, one that just reaches 90, and one already at 90 that must stay there.
INSTANTIATE_TEST_SUITE_P(History, FireCounts,
                         ::testing::Values(FireCount{0, 1}, FireCount{89, 90}, FireCount{90, 90}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.before);
                         });

// Both times are in seconds from the tap on the dispenser, so burnt includes the cooking. Upgrade
// 0 leaves 16 - 7 = 9 s to take the patty off, upgrade 2 leaves 14 - 3 = 11 s.
struct Timing {
    int upgrade;
    float cooked;
    float burnt;
};

class StoveTimings : public FirstKitchen, public ::testing::WithParamInterface<Timing> {};

TEST_P(StoveTimings, CookAndBurnByUpgradeLevel) {
    const Timing& t = GetParam();
    openWith({{"burgerStoveupdate", t.upgrade}});
    tap("Kitchen/BurgerPatty");
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    // The four steps stop 0.1 s before and after each change. For upgrade 0 they end at 6.9, 7.1,
    // 15.9 and 16.1 s.
    step(t.cooked - 0.1f);
    EXPECT_FALSE(patty->isCooked);
    step(0.2f);
    EXPECT_TRUE(patty->isCooked);
    step(t.burnt - t.cooked - 0.2f);
    EXPECT_FALSE(patty->isBurned);
    step(0.2f);
    EXPECT_TRUE(patty->isBurned);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoveTimings,
                         ::testing::Values(Timing{0, 7, 16}, Timing{1, 5, 15}, Timing{2, 3, 14}),
                         [](const auto& info) {
                             return "Upgrade" + std::to_string(info.param.upgrade);
                         });

TEST_F(Cooking, AHotDogParkedOnTheSteamerNeverBurns) {
    openWith({});
    tap("Kitchen/HotPatty");
    CookingItem* sausage = onStove("HotDogStove1");
    ASSERT_NE(sausage, nullptr);
    step(0.3f);
    Steamer* steamer = comp<Steamer>("Kitchen/Steamer1");
    EXPECT_TRUE(steamer->IsTrigger);  // the sausage lies in the spot the steamer watches
    step(7.0f);
    ASSERT_TRUE(sausage->isCooked);

    tap(sausage->gameObject());  // no hot-dog plate has bread
    EXPECT_TRUE(steamer->Steamer_is_Busy);
    EXPECT_FALSE(stove("HotDogStove1")->Stove_is_Busy);
    EXPECT_EQ(sausage->steamer.get(), steamer);
    // Far longer than the 9 s or so a cooked sausage lasts on its stove.
    step(60);
    EXPECT_FALSE(sausage->isBurned);
    EXPECT_TRUE(sausage->IsDragAble);

    // The bread comes only now; laid earlier, it would have drawn the sausage to the plate instead
    // of the steamer.
    tap("Kitchen/HotBread");
    tap(sausage->gameObject());
    EXPECT_EQ(plate("HotPlate1")->ItemId, "T1_B1");
    EXPECT_FALSE(steamer->Steamer_is_Busy);
}

TEST_F(Cooking, ACookedItemNothingTakesStaysAndBurns) {
    // With this key at 0 and no bread laid, neither a steamer nor a plate can take the sausage.
    openWith({{"steamerLock", 0}});
    tap("Kitchen/HotPatty");
    CookingItem* sausage = onStove("HotDogStove1");
    step(7.1f);
    tap(sausage->gameObject());
    EXPECT_EQ(onStove("HotDogStove1"), sausage);
    // 7.1 + 9.1 = 16.2 s in all, just past the burning point, so the tap that moved nothing did
    // not restart the countdown.
    step(9.1f);
    EXPECT_TRUE(sausage->isBurned);
}

TEST_F(Cooking, ASteamerTakesNothingWhileNoCookingItemLiesInItsSpot) {
    // Two hot-dog stoves; only the first steamer is open, and it watches the first stove.
    openWith({{"hotStoveupdate", 1}, {"steamerupdate", 0}});
    tap("Kitchen/HotPatty");
    // The first stove is busy, so this sausage lands on the second.
    tap("Kitchen/HotPatty");
    CookingItem* first = onStove("HotDogStove1");
    CookingItem* second = onStove("HotDogStove2");
    ASSERT_NE(second, nullptr);
    step(7.1f);
    // One bread only: it takes the first sausage and leaves no plate for the second.
    tap("Kitchen/HotBread");
    tap(first->gameObject());  // onto the bread: the first stove's spot is empty now
    EXPECT_TRUE(plate("HotPlate1")->MainItem1);
    // Lets the first sausage get clear of the steamer's spot before the trigger is read.
    step(0.3f);
    Steamer* steamer = comp<Steamer>("Kitchen/Steamer1");
    EXPECT_FALSE(steamer->IsTrigger);
    tap(second->gameObject());
    // The first steamer is open and free, yet it refuses because nothing lies in its spot. The
    // second is locked, so the sausage stays on its stove.
    EXPECT_EQ(onStove("HotDogStove2"), second);
    EXPECT_FALSE(steamer->Steamer_is_Busy);
    EXPECT_TRUE(comp<Steamer>("Kitchen/Steamer2")->islocked);
}

}  // namespace
}  // namespace kitchentest
