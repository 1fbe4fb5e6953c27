// Steak and BBQ with their salads and sauces in the second kitchen.
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"
#include "kitchen/T2BBQ.h"
#include "kitchen/T2SteakSause.h"
#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {
namespace {

class SecondKitchen : public KitchenPlay {
  protected:
    void openWith(std::initializer_list<std::pair<const char*, int>> keys) {
        // The test's own keys are set last, so they override what the general unlock wrote. The
        // lambda copies the initializer_list, which copies only a view: the values stay in the
        // caller's array and live until the openWith statement ends, so the callback has to run
        // before then.
        open("Table2New", 2, [keys] {
            finishTutorials();
            unlockUpTo(2, 40);
            setKeys(keys);
        });
        pastTargetPanel();
    }
};

struct Dish {
    const char* name;
    const char* main;
    const char* stove;
    const char* plate;
    // Tapped in this order, which decides the ids in between.
    std::vector<const char*> addOns;
    std::vector<std::string> ids;  // after the main item, then after each add-on
};

class SecondDishes : public SecondKitchen, public ::testing::WithParamInterface<Dish> {};

// Collects the plate's ItemId after the main item and after each add-on, then compares the whole
// list, so ids needs one entry more than addOns. SteakSaladSauce has two add-ons and three ids:
// T2_A1, T2_A3, T2_A4.
TEST_P(SecondDishes, ThePlateReportsItsOrderAtEachStep) {
    const Dish& d = GetParam();
    openWith({});
    Plate* p = plate(d.plate);
    std::vector<std::string> seen;
    cookAndTap(d.main, d.stove);
    seen.push_back(p->ItemId);
    for (const char* addOn : d.addOns) {
        step(0.3f);
        tap(std::string("Kitchen/") + addOn);
        seen.push_back(p->ItemId);
    }
    EXPECT_EQ(seen, d.ids);
}

// The two BBQ dishes with both add-ons end at T2_B4, but pass through T2_B3 when the salad comes
// first and T2_B2 when the sauce does. An add-on that is refused shows up as the same id twice.
// The last argument names the instances; those names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table2, SecondDishes,
    ::testing::Values(Dish{"Steak", "T2Steak", "SteakStove1", "SteakPlate1", {}, {"T2_A1"}},
                      Dish{"SteakSauce",
                           "T2Steak",
                           "SteakStove1",
                           "SteakPlate1",
                           {"T2SteakSause"},
                           {"T2_A1", "T2_A2"}},
                      Dish{"SteakSaladSauce",
                           "T2Steak",
                           "SteakStove1",
                           "SteakPlate1",
                           {"T2SteakSalad", "T2SteakSause"},
                           {"T2_A1", "T2_A3", "T2_A4"}},
                      Dish{"Bbq", "T2BBQ", "BBQStove1", "BBQPlate1", {}, {"T2_B1"}},
                      Dish{"BbqSaladSauce",
                           "T2BBQ",
                           "BBQStove1",
                           "BBQPlate1",
                           {"T2BBQSalad", "T2BBQSause"},
                           {"T2_B1", "T2_B3", "T2_B4"}},
                      Dish{"BbqSauceSalad",
                           "T2BBQ",
                           "BBQStove1",
                           "BBQPlate1",
                           {"T2BBQSause", "T2BBQSalad"},
                           {"T2_B1", "T2_B2", "T2_B4"}},
                      // the steak's sauce has no place on a BBQ dish
                      Dish{"BbqWithSteakSauce",
                           "T2BBQ",
                           "BBQStove1",
                           "BBQPlate1",
                           {"T2SteakSause"},
                           {"T2_B1", "T2_B1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecondKitchen, ASteakWithSaladAndSauceIsServedForItsPrices) {
    openWith({});
    seat({"T2_A4"});
    Plate* p = plate("SteakPlate1");
    cookAndTap("T2Steak", "SteakStove1");
    step(0.3f);
    tap("Kitchen/T2SteakSalad");
    tap("Kitchen/T2SteakSause");
    step(0.3f);
    // Stops here if the dish is not complete, since the 19 coins expected below are for the full
    // order.
    ASSERT_EQ(p->ItemId, "T2_A4");
    tap(p->gameObject());
    step(2.2f);
    EXPECT_EQ(coins(), 7 + 5 + 4 + 3);  // steak, salad, sauce, and the tip
}

TEST_F(SecondKitchen, PlatesOpenByUpgradeLevelAndTakeOneSteakEach) {
    // Plate level 1 opens two plates and stove level 2 opens three stoves, so one steak more gets
    // cooked than the plates can take.
    openWith({{"t2SteakPlateupdate", 1}, {"t2SteakStoveupdate", 2}});
    for (int i = 0; i < 3; ++i) tap("Kitchen/T2Steak");
    step(3.1f);  // upgrade level 2 cooks in 3 s
    for (const char* s : {"SteakStove1", "SteakStove2", "SteakStove3"}) {
        // Has to be an ASSERT because the next lines dereference the item.
        ASSERT_NE(onStove(s), nullptr) << s;
        EXPECT_TRUE(onStove(s)->isCooked) << s;
        tap(onStove(s)->gameObject());
    }
    EXPECT_TRUE(plate("SteakPlate1")->MainItem1);
    EXPECT_TRUE(plate("SteakPlate2")->MainItem1);
    EXPECT_TRUE(plate("SteakPlate3")->islocked);
    EXPECT_FALSE(plate("SteakPlate3")->MainItem1);
    EXPECT_NE(onStove("SteakStove3"), nullptr);  // the third steak still waits on its stove
}

TEST_F(SecondKitchen, LockedSecondRestaurantItemsAreHiddenAndUpgradedOnesShowTheirLevel) {
    openWith({{"t2BBQLock", 0}, {"t2SteakSauseupdate", 2}});
    // The BBQ is looked up while it is inactive, so at and comp have to find hidden objects too.
    EXPECT_FALSE(at("Kitchen/T2BBQ")->activeSelf());
    EXPECT_TRUE(comp<T2BBQ>("Kitchen/T2BBQ")->islocked);
    EXPECT_EQ(comp<eng::SpriteRenderer>("Kitchen/T2SteakSause")->sprite, "tray_t2SteakSause_L2");
    EXPECT_EQ(comp<T2SteakSause>("Kitchen/T2SteakSause")->ShowSp, "t2SteakSause_L2");

    cookAndTap("T2Steak", "SteakStove1");
    step(0.3f);
    tap("Kitchen/T2SteakSause");
    step(0.3f);
    Plate* p = plate("SteakPlate1");
    ASSERT_EQ(p->ItemId, "T2_A2");
    eng::GameObject* onPlate = p->gameObject()->child(0);
    // The sauce was added last, so it is the last child of the dish; the ASSERT on T2_A2 makes
    // sure it got there. Its picture sits one level further down, on its own first child.
    eng::GameObject* sauce = onPlate->child(onPlate->childCount() - 1);
    EXPECT_EQ(sauce->child(0)->get<eng::SpriteRenderer>()->sprite, "t2SteakSause_L2");
    EXPECT_TRUE(sauce->child(0)->get<eng::SpriteRenderer>()->enabled());
}

}  // namespace
}  // namespace kitchentest
