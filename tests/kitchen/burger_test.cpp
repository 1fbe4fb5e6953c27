// A burger and a hot dog played through the first kitchen, tap by tap.
#include <string>
#include <vector>

#include "kitchen/BurgerPlate.h"
#include "kitchen/CookingItem.h"
#include "kitchen/HotPlate.h"
#include "kitchen/Stove.h"
#include "level/Customer.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

// Opens the first kitchen with no extra store keys before each test. A test that needs keys calls
// openWith again and gets a newly loaded scene.
class Burger : public FirstKitchen {
  protected:
    void SetUp() override {
        FirstKitchen::SetUp();
        openWith({});
    }
};

TEST_F(Burger, FromTheFirstTapToTheCustomersCoins) {
    Customer* customer = seat({"T1_A1"});
    Plate* first = plate("BurgerPlate1");

    tap("Kitchen/BurgerBread");
    EXPECT_TRUE(first->Plate_is_Busy);
    EXPECT_EQ(first->ItemId, "");

    tap("Kitchen/BurgerPatty");
    CookingItem* patty = onStove("BurgerStove1");
    ASSERT_NE(patty, nullptr);
    EXPECT_TRUE(patty->isCooking);
    // This step and the 0.2 s one below bracket the 7 s cooking time: still raw at 6.9 s, cooked
    // at 7.1 s.
    step(6.9f);
    EXPECT_FALSE(patty->isCooked);
    tap(patty->gameObject());  // a tap while cooking does nothing
    EXPECT_EQ(onStove("BurgerStove1"), patty);
    step(0.2f);
    EXPECT_TRUE(patty->isCooked);
    EXPECT_FALSE(patty->isBurned);

    tap(patty->gameObject());
    // The stove is free and the plate has its order in the same tap, before the hop has played
    // out.
    EXPECT_FALSE(stove("BurgerStove1")->Stove_is_Busy);
    EXPECT_EQ(first->ItemId, "T1_A1");
    EXPECT_EQ(first->Totalprice, 8);  // bread 3 + patty 5

    step(0.3f);  // the patty's hop onto the bun
    // Filling a plate earns nothing; the coins come with the serve.
    EXPECT_EQ(coins(), 0);
    tap(first->gameObject());
    step(0.2f + 0.6f + 1.2f + 0.1f);  // flight, the customer leaves, its coins are collected
    EXPECT_FALSE(customer->isWaiting);
    EXPECT_EQ(coins(), 8 + 3);  // the burger and the tip for a full serve in time
    EXPECT_FALSE(first->Plate_is_Busy);
    EXPECT_TRUE(first->PlateItems.empty());
    // An empty PlateItems alone would not show that the food objects are gone, so the plate's
    // children are counted too: one child stays, with nothing under it.
    EXPECT_EQ(first->gameObject()->childCount(), 1u);
    EXPECT_EQ(first->gameObject()->child(0)->childCount(), 0u);
}

// One row plays one dish on one plate. ids needs two entries more than addOns, because the test
// records the ID after the bread, after the main item and after each add-on tap, even one that
// changes nothing.
struct Dish {
    const char* name;
    const char* plate;
    const char* bread;
    const char* main;
    const char* stove;
    std::vector<const char*> addOns;
    // Order ID after the bread, after the main item, then after each add-on.
    std::vector<std::string> ids;
    // Expected size of PlateItems at the end: 3 once bread and main item are on, plus one for each
    // add-on the plate accepts. Salad and cheese make 5, while a mustard refused after the sauce
    // leaves it at 4.
    size_t pieces;
};

// Deriving from Burger means the kitchen is already open when each row starts.
class Dishes : public Burger, public ::testing::WithParamInterface<Dish> {};

TEST_P(Dishes, ThePlateReportsItsOrderAtEachStep) {
    const Dish& d = GetParam();
    Plate* p = plate(d.plate);
    std::vector<std::string> seen;
    tap(std::string("Kitchen/") + d.bread);
    seen.push_back(p->ItemId);
    cookAndTap(d.main, d.stove);
    seen.push_back(p->ItemId);
    for (const char* addOn : d.addOns) {
        // Gives the previous item time to finish its hop before the next one is tapped.
        step(0.3f);
        tap(std::string("Kitchen/") + addOn);
        seen.push_back(p->ItemId);
    }
    // Comparing the whole sequence shows on failure at which step the order went wrong, not just
    // that the end differs.
    EXPECT_EQ(seen, d.ids);
    EXPECT_EQ(p->PlateItems.size(), d.pieces);
}

// Salad and cheese end at T1_A4 in either order, by way of T1_A2 or T1_A3, so both orders have a
// row.
INSTANTIATE_TEST_SUITE_P(
    FirstKitchen, Dishes,
    ::testing::Values(
        Dish{"Burger",
             "BurgerPlate1",
             "BurgerBread",
             "BurgerPatty",
             "BurgerStove1",
             {},
             {"", "T1_A1"},
             3},
        Dish{"BurgerSalad",
             "BurgerPlate1",
             "BurgerBread",
             "BurgerPatty",
             "BurgerStove1",
             {"Salad"},
             {"", "T1_A1", "T1_A2"},
             4},
        Dish{"BurgerCheese",
             "BurgerPlate1",
             "BurgerBread",
             "BurgerPatty",
             "BurgerStove1",
             {"Cheese"},
             {"", "T1_A1", "T1_A3"},
             4},
        Dish{"BurgerBoth",
             "BurgerPlate1",
             "BurgerBread",
             "BurgerPatty",
             "BurgerStove1",
             {"Salad", "Cheese"},
             {"", "T1_A1", "T1_A2", "T1_A4"},
             5},
        Dish{"BurgerBothCheeseFirst",
             "BurgerPlate1",
             "BurgerBread",
             "BurgerPatty",
             "BurgerStove1",
             {"Cheese", "Salad"},
             {"", "T1_A1", "T1_A3", "T1_A4"},
             5},
        Dish{"HotDog", "HotPlate1", "HotBread", "HotPatty", "HotDogStove1", {}, {"", "T1_B1"}, 3},
        Dish{"HotDogSauce",
             "HotPlate1",
             "HotBread",
             "HotPatty",
             "HotDogStove1",
             {"Sause"},
             {"", "T1_B1", "T1_B2"},
             4},
        Dish{"HotDogMustard",
             "HotPlate1",
             "HotBread",
             "HotPatty",
             "HotDogStove1",
             {"Mustard"},
             {"", "T1_B1", "T1_B3"},
             4},
        // one of sauce or mustard: the mustard after a sauce finds no hot dog to go on
        Dish{"HotDogSauceThenMustard",
             "HotPlate1",
             "HotBread",
             "HotPatty",
             "HotDogStove1",
             {"Sause", "Mustard"},
             {"", "T1_B1", "T1_B2", "T1_B2"},
             4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Burger, APlateThatNeedsAPattyIsFoundPastOneWithout) {
    // SetUp has already opened the kitchen once; this loads it again with the plate upgrade in the
    // store, as the test needs two usable plates.
    openWith({{"bPlateupdate", 2}});
    tap("Kitchen/BurgerBread");
    // The first plate is taken, so this bread goes to the second.
    tap("Kitchen/BurgerBread");
    step(0.3f);
    // A double tap throws the first plate's bread away; the second keeps its bread.
    tap("Kitchen/BurgerPlate1");
    tap("Kitchen/BurgerPlate1");
    step(0.3f);
    // The case only means something if the first plate is empty: the search for a plate then has
    // to go past it to reach the second.
    ASSERT_FALSE(plate("BurgerPlate1")->Plate_is_Busy);
    cookAndTap("BurgerPatty", "BurgerStove1");
    EXPECT_FALSE(plate("BurgerPlate1")->MainItem1);
    EXPECT_TRUE(plate("BurgerPlate2")->MainItem1);
    EXPECT_EQ(plate("BurgerPlate2")->ItemId, "T1_A1");
}

TEST_F(Burger, AServedPlateBillsWhatLayOnItAndNextTimeOnlyWhatWasAddedSince) {
    // Two orders keep the customer at the counter after the first serve, so its totals can be read
    // after each one.
    Customer* customer = seat({"T1_A3", "T1_A1"});
    Plate* p = plate("BurgerPlate1");
    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    tap("Kitchen/Cheese");
    step(0.3f);
    ASSERT_EQ(p->ItemId, "T1_A3");
    tap(p->gameObject());
    step(1.0f);
    // Bread 3, patty 5 and cheese 3 make 11. The XP below is 3 for these three items, and the
    // plain burger later adds 2 for its two.
    EXPECT_EQ(customer->TotalPriceGot, 3 + 5 + 3);
    EXPECT_EQ(customer->TotalXpGot, 3);

    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    // The plate is used again, and no cheese from the first dish may count towards the new order.
    ASSERT_EQ(p->ItemId, "T1_A1");
    tap(p->gameObject());
    step(0.4f);  // landed; the customer has not left yet
    // Only the new bread and patty are added: 11 + 8 = 19. A plate that still carried its first
    // bill would charge 11 again and reach 30.
    EXPECT_EQ(customer->TotalPriceGot, 11 + 3 + 5);
    EXPECT_EQ(customer->TotalXpGot, 3 + 2);
}

}  // namespace
}  // namespace kitchentest
