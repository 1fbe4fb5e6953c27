// Drag as well as tap, and the plate's double tap.
#include <string>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/Chicken.h"
#include "kitchen/ChickenHolder.h"
#include "kitchen/CookingItem.h"
#include "kitchen/DessertMaker.h"
#include "kitchen/Desserts.h"
#include "kitchen/DustBin.h"
#include "kitchen/Fries.h"
#include "kitchen/FriesHolder.h"
#include "kitchen/Plate.h"
#include "kitchen/TapDrag.h"
#include "level/Customer.h"
#include "tests/kitchen/FirstKitchen.h"

namespace kitchentest {
namespace {

using Touch = FirstKitchen;

struct DragCase {
    const char* dispenser;
    // How far the finger moves from the dispenser's starting point, in world units.
    float dx, dy;
};

class Drags : public FirstKitchen, public ::testing::WithParamInterface<DragCase> {};

// Walks one drag through press, move and release. Position and scale are noted before the press
// because the press already enlarges the object; the release has to bring back position, scale and
// sorting layer.
TEST_P(Drags, ADragLiftsTheDispenserAndEndsLikeATap) {
    const DragCase& c = GetParam();
    openWith({});
    eng::GameObject* dispenser = at(std::string("Kitchen/") + c.dispenser);
    auto* touch = dispenser->get<TapDrag>();
    ASSERT_TRUE(touch->IsDragAble);
    eng::Vec3 home = dispenser->position();
    eng::Vec3 scale = dispenser->localScale;

    press(dispenser);
    EXPECT_EQ(dispenser->localScale, (eng::Vec3{scale.x + 0.1f, scale.y + 0.1f, scale.z}));
    EXPECT_EQ(dispenser->get<eng::SpriteRenderer>()->sortingLayer, TapDrag::kDragLayer);
    moveFingerTo({home.x + c.dx, home.y + c.dy, 0});
    // Turns the lift from pixels into world units for a view 10 units tall: at a screen height of
    // 800 one pixel is 10 / 800 = 0.0125 units. Only y gets the lift; x follows the finger
    // directly.
    float lift = TapDrag::kDragLiftPx * 10.0f / engine_->camera().screenHeight();
    EXPECT_NEAR(dispenser->position().x, home.x + c.dx, 1e-4);
    EXPECT_NEAR(dispenser->position().y, home.y + c.dy + lift, 1e-4);
    release();

    EXPECT_EQ(dispenser->position(), home);
    EXPECT_EQ(dispenser->localScale, scale);
    EXPECT_EQ(dispenser->get<eng::SpriteRenderer>()->sortingLayer, "Default");
}

INSTANTIATE_TEST_SUITE_P(Dispensers, Drags,
                         ::testing::Values(DragCase{"BurgerPatty", 3.0f, 2.5f},
                                           DragCase{"BurgerBread", -0.5f, 3.2f},
                                           DragCase{"HotPatty", 6.0f, -0.4f}),
                         [](const auto& info) { return std::string(info.param.dispenser); });

TEST_F(Touch, ADragRaisesThreeLevelsBelowTheObjectAndPutsThemAllOnItsOwnLayer) {
    openWith({});
    eng::GameObject* dispenser = at("Kitchen/BurgerBread");
    std::vector<eng::SpriteRenderer*> chain{dispenser->get<eng::SpriteRenderer>()};
    eng::GameObject* parent = dispenser;
    // Each new object becomes the child of the one before, giving five renderers in a line: index
    // 0 is the dispenser, 1 to 3 are raised with it and 4 lies one level too deep.
    for (const char* layer : {"Bubble", "Effects", "Bubble", "Effects"}) {
        parent = engine_->world().create("Level", parent);
        chain.push_back(parent->add<eng::SpriteRenderer>());
        chain.back()->sortingLayer = layer;
    }
    const std::string own = chain[0]->sortingLayer;

    press(dispenser);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chain[i]->sortingLayer, TapDrag::kDragLayer) << i;
    EXPECT_EQ(chain[4]->sortingLayer, "Effects");  // four levels down: untouched
    release();
    // The release does not give the children their former layers back: Bubble and Effects at 1 to
    // 3 become the dispenser's own layer.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chain[i]->sortingLayer, own) << i;
    EXPECT_EQ(chain[4]->sortingLayer, "Effects");
}

TEST_F(Touch, DraggedIngredientsReachTheirStationsAsTappedOnesDo) {
    openWith({});
    drag(at("Kitchen/BurgerBread"), 4, 1);
    EXPECT_TRUE(plate("BurgerPlate1")->Plate_is_Busy);
    drag(at("Kitchen/BurgerPatty"), -1, 2);
    ASSERT_NE(onStove("BurgerStove1"), nullptr);
    EXPECT_TRUE(onStove("BurgerStove1")->isCooking);
}

struct DoubleTap {
    float gap;
    bool thrown;
};

class PlateTaps : public FirstKitchen, public ::testing::WithParamInterface<DoubleTap> {};

// The gap is the game time between the two taps. Below a second the second tap throws the dish
// away; after 1.5 s it counts as a first tap again, which is why doubleTap is expected to be 1 and
// not 2.
TEST_P(PlateTaps, TwoUnwantedTapsWithinASecondThrowTheDishAway) {
    openWith({});
    Plate* p = plate("BurgerPlate1");
    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    ASSERT_EQ(p->ItemId, "T1_A1");
    eng::Vec3 home = p->gameObject()->position();

    tap(p->gameObject());  // no customer wants it
    step(GetParam().gap);
    tap(p->gameObject());
    step(0.3f);

    if (GetParam().thrown) {
        // The price of the whole dish: 3 for the bread and 5 for the patty.
        EXPECT_EQ(comp<DustBin>("Kitchen/DustBin")->PriceOfItem, 8);
        EXPECT_FALSE(p->Plate_is_Busy);
        EXPECT_FALSE(p->IsClickAble);
        EXPECT_TRUE(p->PlateItems.empty());
        EXPECT_EQ(p->gameObject()->child(0)->childCount(), 0u);
    } else {
        EXPECT_TRUE(p->Plate_is_Busy);
        EXPECT_EQ(p->ItemId, "T1_A1");
        EXPECT_EQ(p->doubleTap, 1);
    }
    // Holds in both branches: whether the dish is kept or thrown, the plate itself ends up where
    // it was.
    EXPECT_EQ(p->gameObject()->position(), home);
}

INSTANTIATE_TEST_SUITE_P(Gaps, PlateTaps,
                         ::testing::Values(DoubleTap{0.5f, true}, DoubleTap{0.95f, true},
                                           DoubleTap{1.5f, false}),
                         [](const auto& info) {
                             // Whole milliseconds, because a test name may not hold a decimal
                             // point: 0.5 becomes 500ms.
                             return std::to_string(static_cast<int>(info.param.gap * 1000)) + "ms";
                         });

// The first burger is sold for 8 plus a tip of 3, which makes 11 coins. The plate then holds only
// bread, so throwing it costs 3 and leaves 8. Had the served dish stayed in Totalprice, it would
// read 11 instead of 3.
TEST_F(Touch, AThrownPlateCostsOnlyWhatWasPlacedSinceItWasLastEmptied) {
    openWith({});
    seat({"T1_A1"});
    Plate* p = plate("BurgerPlate1");
    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    tap(p->gameObject());
    step(2.2f);
    ASSERT_EQ(coins(), 11);
    tap("Kitchen/BurgerBread");
    step(0.3f);
    EXPECT_EQ(p->Totalprice, 3);
    tap(p->gameObject());
    tap(p->gameObject());
    step(0.3f);
    EXPECT_EQ(coins(), 11 - 3);
}

TEST_F(Touch, ReadyItemsNobodyOrderedStayPutHoweverOftenTheyAreTapped) {
    openWith({});
    tap("Kitchen/ChickenTray");
    tap("Kitchen/FriesMaker");
    step(7.2f);  // both batches done, the coffee full
    // Generic so that it serves both holder types, which need only an Item_On_Holder.
    auto holding = [this](auto* holder) { return holder->Item_On_Holder.alive(); };
    eng::GameObject* chicken = holding(engine_->world().findAll<ChickenHolder>(true).front());
    eng::GameObject* fries = holding(engine_->world().findAll<FriesHolder>(true).front());
    eng::GameObject* coffee = at("Kitchen/CoffeeManager/CoffeeMachine0/CoffeeCup");
    auto* tray = comp<DessertMaker>("Kitchen/DessertMaker");
    ASSERT_NE(chicken, nullptr);
    ASSERT_NE(fries, nullptr);
    ASSERT_NE(coffee, nullptr);
    eng::GameObject* cake = tray->desserts.front()->gameObject();

    for (eng::GameObject* item : {chicken, fries, coffee, cake}) {
        SCOPED_TRACE(item->name);
        eng::Vec3 home = item->position();
        eng::Vec3 scale = item->localScale;
        // Taps 0.3 s apart would throw a plate's dish away, as they fall within a second of each
        // other; these items have to stay.
        for (int i = 0; i < 3; ++i) {
            tap(item);
            step(0.3f);
        }
        step(1.0f);
        EXPECT_FALSE(item->destroying());
        EXPECT_TRUE(item->activeInHierarchy());
        EXPECT_TRUE(item->get<OrderServing>()->IsClickAble);
        EXPECT_EQ(item->position(), home);
        EXPECT_EQ(item->localScale, scale);
    }
    EXPECT_EQ(tray->DessertsCounter, 7);
    EXPECT_EQ(coins(), 0);
}

TEST_F(Touch, ADishOnItsWayToACustomerIsNotServedOrThrownAgain) {
    openWith({});
    Customer* first = seat({"T1_A1"});
    Customer* second = seat({"T1_A1"});
    Plate* p = plate("BurgerPlate1");
    tap("Kitchen/BurgerBread");
    cookAndTap("BurgerPatty", "BurgerStove1");
    step(0.3f);
    ASSERT_EQ(p->ItemId, "T1_A1");

    // No time is stepped between these taps. The first one sends the burger off; the other two
    // must neither serve the second customer, who wants the same dish, nor count as the double tap
    // that throws it away.
    for (int i = 0; i < 3; ++i) tap(p->gameObject());  // while it flies to the first customer
    step(2.2f);

    EXPECT_TRUE(first->customerIds.empty());
    EXPECT_EQ(second->TotalPriceGot, 0);
    EXPECT_TRUE(second->customerIds.contains("T1_A1"));
    EXPECT_EQ(coins(), 11);  // one burger and its tip
    EXPECT_EQ(comp<DustBin>("Kitchen/DustBin")->PriceOfItem, 0);
}

}  // namespace
}  // namespace kitchentest
