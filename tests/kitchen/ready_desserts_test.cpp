// The dessert tray played through the kitchen: one dessert tappable at a time in tray order,
// all seven served, and the refill after the tray's countdown.
#include <gtest/gtest.h>

#include "ReadyKitchenKit.h"
#include "engine/Graphics.h"
#include "kitchen/DessertMaker.h"
#include "kitchen/Desserts.h"

namespace {

using readytest::ReadyKitchen;

// Margin in seconds on either side of an expected moment, so the checks stay clear of the frame
// where the state changes.
constexpr double kSlack = 0.1;

TEST(ReadyDesserts, ServedInTrayOrderThenRefilled) {
    // The seven orders, split 3, 3 and 1, match the seven desserts on the tray, so serving them
    // all empties it exactly once.
    ReadyKitchen k({"FoodTruck",
                    R"([["T1_E1", "T1_E1", "T1_E1"], ["T1_E1", "T1_E1", "T1_E1"], ["T1_E1"]])",
                    {{"cakeLock", 1}, {"cakeupdate", 1}, {"cakeTut", 1}}});
    auto& tray = *k.object("Kitchen/DessertMaker")->get<DessertMaker>();
    ASSERT_EQ(tray.desserts.size(), 7u);
    auto dessert = [&](size_t i) { return tray.desserts[i].get(); };
    k.step(3 + kSlack);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(dessert(i)->gameObject()->get<eng::SpriteRenderer>()->sprite,
                  "dessert_" + std::to_string(i + 1) + "_L1");
        EXPECT_EQ(dessert(i)->IsClickAble, i == 0);
    }

    Customer* c = k.waitingFor("T1_E1");
    ASSERT_NE(c, nullptr);
    k.tap(dessert(1)->gameObject());  // not its turn: nothing happens
    k.step(0.5);
    EXPECT_EQ(readytest::servedCount(*c), 0);
    EXPECT_TRUE(dessert(1)->gameObject()->activeSelf());

    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Looked up again each round, because a customer whose order is complete no longer waits
        // and the next one starts from a count of zero.
        c = k.waitingFor("T1_E1");
        ASSERT_NE(c, nullptr);
        int before = readytest::servedCount(*c);
        k.tap(dessert(i)->gameObject());
        ASSERT_TRUE(k.served(*c, before));
        // Each dessert adds 5 to this customer's own total, so the third one (before = 2) must
        // bring it to 15.
        EXPECT_EQ(c->TotalPriceGot, 5 * (before + 1));
        EXPECT_FALSE(dessert(i)->gameObject()->activeSelf());
        EXPECT_EQ(tray.DessertsCounter, static_cast<int>(6 - i));
        // Serving dessert i hands the turn to i + 1. After the last one, i = 6, no index equals 7,
        // so none may be clickable.
        for (size_t j = 0; j < 7; ++j) EXPECT_EQ(dessert(j)->IsClickAble, j == i + 1) << j;
    }

    // The seventh started the refill.
    EXPECT_TRUE(tray.MakeTimerObj->activeSelf());
    // Stops at 7.9 s with the tray still empty, then goes on to 8.1 s, which pins the refill to 8
    // s.
    k.step(8 - kSlack);
    EXPECT_FALSE(dessert(0)->gameObject()->activeSelf());
    k.step(2 * kSlack);
    EXPECT_FALSE(tray.MakeTimerObj->activeSelf());
    EXPECT_FLOAT_EQ(tray.MakeTimerObj->get<eng::Image>()->fillAmount, 1);
    EXPECT_EQ(tray.DessertsCounter, 7);
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_TRUE(dessert(i)->gameObject()->activeSelf());
        EXPECT_EQ(dessert(i)->IsClickAble, i == 0);
    }
}

}  // namespace
