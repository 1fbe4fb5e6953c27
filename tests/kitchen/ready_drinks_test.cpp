// Filling machines and their cups, played through the kitchen with taps and game time: how many
// machines stand and how fast they fill by upgrade level, coffee served and refilled 0.2 s
// later, juice and ice cream served to one customer, and the filling effect by picture level.
#include <gtest/gtest.h>

#include "ReadyKitchenKit.h"
#include "engine/Graphics.h"
#include "kitchen/Coffee.h"
#include "kitchen/CoffeeMaker.h"
#include "kitchen/CoffeeManager.h"
#include "kitchen/T2IceCream.h"
#include "kitchen/T2IceCreamMaker.h"
#include "kitchen/T2Juice.h"
#include "kitchen/T2JuiceMaker.h"
#include "progress/Preferences.h"

namespace {

using readytest::KitchenOptions;
using readytest::ReadyKitchen;

// Seconds from the opening of the kitchen until the machines begin their first fill; the drink has
// no width before that.
constexpr double kFirstFill = 3.0;
constexpr double kSlack = 0.1;

// Child 0 of a cup is the drink itself. The children from 1 on are filling effects, which is why
// the loops over effects below start at 1.
eng::GameObject* drinkOf(eng::GameObject* cup) {
    return cup->child(0);
}

// A cup counts as full only when it can be tapped and its drink has grown to exactly full width.
// The lookup through Cup lets one helper serve coffee, juice and ice cream.
bool full(eng::GameObject* cup) {
    return cup->get<Cup>()->IsClickAble && drinkOf(cup)->localScale.x == 1;
}

// Lists the manager's children in order, so {true, true, false} means that the first two machines
// stand and the third is hidden. It reads each child's own active flag, not that of its parents.
std::vector<bool> machinesShown(ReadyKitchen& k, const std::string& row) {
    eng::GameObject* manager = k.object("Kitchen/" + row + "Manager");
    std::vector<bool> shown;
    for (size_t i = 0; i < manager->childCount(); ++i)
        shown.push_back(manager->child(i)->activeSelf());
    return shown;
}

TEST(ReadyDrinks, CoffeeServedComesBackAndRefills) {
    // Machine level 1 should give two machines and a 5 s fill, which sets the times used in the
    // rest of the test.
    ReadyKitchen k({"FoodTruck",
                    R"([["T1_C1"]])",
                    {{"coffeeMachineLock", 1},
                     {"coffeeMachineupdate", 1},
                     {"coffeeupdate", 1},
                     {"coffeeTut", 1}}});
    EXPECT_EQ(machinesShown(k, "Coffee"), (std::vector<bool>{true, true, false}));
    EXPECT_FLOAT_EQ(k.object("Kitchen/CoffeeManager")->get<CoffeeManager>()->coffeeMakeTime, 5);
    eng::GameObject* cup = k.object("Kitchen/CoffeeManager/CoffeeMachine0/CoffeeCup");
    EXPECT_FLOAT_EQ(cup->parent()->get<CoffeeMaker>()->MakingTime, 5);

    // At 2.9 s nothing has been poured; the next step reaches 3.1 s, where the pour must be
    // visible.
    k.step(kFirstFill - kSlack);
    EXPECT_EQ(drinkOf(cup)->localScale.x, 0);
    EXPECT_FALSE(cup->get<Coffee>()->IsClickAble);
    k.step(2 * kSlack);
    EXPECT_TRUE(cup->child(1)->activeSelf());  // the pour
    EXPECT_EQ(drinkOf(cup)->get<eng::SpriteRenderer>()->sprite, "Coffee_L1");
    EXPECT_EQ(cup->get<eng::SpriteRenderer>()->sprite, "cup_coffee_empty_L1");
    // Filling runs from 3 s to 3 + 5 = 8 s. This step ends at 7.9 s, just before the cup is full,
    // and the next at 8.1 s, just after.
    k.step(5 - 2 * kSlack);
    EXPECT_FALSE(full(cup));
    k.step(2 * kSlack);
    EXPECT_TRUE(full(cup));
    EXPECT_FALSE(cup->child(1)->activeSelf());

    // Taken before the tap, since serving moves the cup away and it must be back at this spot
    // while still hidden, ready to reappear there.
    eng::Vec3 home = cup->position();
    Customer* c = k.waitingFor("T1_C1");
    ASSERT_NE(c, nullptr);
    k.tap(cup);
    EXPECT_EQ(Preferences::coffeeTut(), 2);  // the tap closes the coffee hint
    ASSERT_TRUE(k.served(*c, 0));
    EXPECT_EQ(c->TotalPriceGot, 5);
    EXPECT_EQ(c->TotalXpGot, 2);
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_FLOAT_EQ(cup->position().x, home.x);
    EXPECT_FLOAT_EQ(cup->position().y, home.y);

    // Stops two frames short of the 0.2 s delay, then takes three more, so the cup has to return
    // within that short window.
    k.step(0.2 - 2 * readytest::kFrame);
    EXPECT_FALSE(cup->activeSelf());
    k.step(3 * readytest::kFrame);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_FALSE(cup->get<Coffee>()->IsClickAble);
    // The new fill has only just begun, so the drink may have a sliver of width but not what was
    // left from the served cup.
    EXPECT_LT(drinkOf(cup)->localScale.x, 0.1f);
    k.step(5);
    EXPECT_TRUE(full(cup));
}

TEST(ReadyDrinks, JuiceAndIceCreamServedToOneCustomer) {
    ReadyKitchen k({"Table2New",
                    R"([["T2_J1", "T2_I1"]])",
                    {{"T2JuiceMachineLock", 1},
                     {"T2JuiceMachineupdate", 2},
                     {"t2IceCreamMachineLock", 1},
                     {"t2IceCreamMachineupdate", 0},
                     {"T2Juicetut", 2},
                     {"t2Icecreamtut", 2}}});
    // The two rows read separate upgrade keys: juice at level 2 shows three machines, ice cream at
    // level 0 just one.
    EXPECT_EQ(machinesShown(k, "Juice"), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(machinesShown(k, "IceCream"), (std::vector<bool>{true, false, false}));
    // The third juice machine stands only at level 2, so using its cup also proves that the added
    // machine really works.
    eng::GameObject* juice = k.object("Kitchen/JuiceManager/JuiceMachine2/JuiceCup");
    eng::GameObject* cone = k.object("Kitchen/IceCreamManager/IceCreamMachine0/IceCreamCup");

    // At 6.1 s the juice is done, 3 s to start and 3 s to fill, while the slower level 0 ice cream
    // is still filling. Its cone must be full by 10.1 s.
    k.step(kFirstFill + 3 + kSlack);
    EXPECT_TRUE(full(juice));
    EXPECT_FALSE(full(cone));
    k.step(4);
    EXPECT_TRUE(full(cone));

    // One customer ordered both items, so finding him by the juice is enough. The served count
    // goes from 0 to 1 with the juice and to 2 with the cone.
    Customer* c = k.waitingFor("T2_J1");
    ASSERT_NE(c, nullptr);
    k.tap(juice);
    ASSERT_TRUE(k.served(*c, 0));
    k.tap(cone);
    ASSERT_TRUE(k.served(*c, 1));
    EXPECT_EQ(c->TotalPriceGot, 8 + 7);
    EXPECT_EQ(c->TotalXpGot, 2 + 2);
    EXPECT_TRUE(c->totallyServed);
}

// Coffee pours into its cup's second child at every level; ice cream and juice pick the cup's
// child by picture level.
TEST(ReadyDrinks, FillingEffectFollowsThePictureLevel) {
    struct Case {
        const char* scene;
        const char* row;
        const char* levelKey;
        int level;
        // Index among the cup's children, where 0 is the drink, so valid effects start at 1.
        size_t effectChild;
    };
    const Case cases[] = {
        {"FoodTruck", "Coffee", "coffeeupdate", 0, 1},
        {"FoodTruck", "Coffee", "coffeeupdate", 2, 1},
        {"Table2New", "IceCream", "t2IceCreamupdate", 0, 1},
        {"Table2New", "IceCream", "t2IceCreamupdate", 1, 2},
        {"Table2New", "IceCream", "t2IceCreamupdate", 2, 1},
        {"Table2New", "Juice", "T2Juiceupdate", 0, 1},
        {"Table2New", "Juice", "T2Juiceupdate", 1, 2},
        {"Table2New", "Juice", "T2Juiceupdate", 2, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::string(t.row) + " level " + std::to_string(t.level));
        // The same three locks are opened for either scene, so a case needs to name only its
        // picture level. The empty order list keeps customers out of it.
        ReadyKitchen k({t.scene,
                        "[]",
                        {{"coffeeMachineLock", 1},
                         {"t2IceCreamMachineLock", 1},
                         {"T2JuiceMachineLock", 1},
                         {t.levelKey, t.level}}});
        std::string row = t.row;
        eng::GameObject* cup =
            k.object("Kitchen/" + row + "Manager/" + row + "Machine0/" + row + "Cup");
        // At 3.1 s the pour has just started, and exactly one effect child may be active.
        k.step(kFirstFill + kSlack);
        for (size_t i = 1; i < cup->childCount(); ++i)
            EXPECT_EQ(cup->child(i)->activeSelf(), i == t.effectChild) << "child " << i;
        // By 10.1 s the fill is over, so the effect has to be switched off again whichever child
        // it used.
        k.step(7);
        for (size_t i = 1; i < cup->childCount(); ++i) EXPECT_FALSE(cup->child(i)->activeSelf());
    }
}

// Machines on the counter and their fill time by the machine upgrade level.
TEST(ReadyDrinks, MachineUpgradeLevelSetsMachinesAndFillTime) {
    struct Case {
        int level;
        std::vector<bool> shown;
        float seconds;
    };
    // Each level adds a machine and takes 2 s off the fill. Level 3 lies outside the known range
    // and leaves the counter empty; its 0 seconds means there is no time to check.
    for (const Case& t : {Case{0, {true, false, false}, 7}, Case{1, {true, true, false}, 5},
                          Case{2, {true, true, true}, 3}, Case{3, {false, false, false}, 0}}) {
        SCOPED_TRACE(t.level);
        ReadyKitchen k(
            {"Table2New", "[]", {{"T2JuiceMachineLock", 1}, {"T2JuiceMachineupdate", t.level}}});
        // One frame lets the manager apply the upgrade level before the machines are counted.
        k.step(readytest::kFrame);
        EXPECT_EQ(machinesShown(k, "Juice"), t.shown);
        if (t.seconds > 0) {
            auto* machine = k.object("Kitchen/JuiceManager/JuiceMachine0")->get<T2JuiceMaker>();
            EXPECT_FLOAT_EQ(machine->MakingTime, t.seconds);
        }
    }
}

}  // namespace
