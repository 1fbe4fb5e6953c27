// Customers at the counter through the real scene: patience by order count, matching served
// items, ticks, boosts, the angry bar, tips and what a customer pays when it leaves.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "engine/Graphics.h"
#include "engine/Tween.h"
#include "level/CollectReward.h"
#include "level/CustomerPosition.h"

namespace leveltest {
namespace {

// Three frames. Timed checks step to this much before the expected moment and then twice as far,
// so an event is pinned to within 0.1 seconds without depending on the exact frame.
constexpr double kSlack = 0.05;

// customerTime is the patience for three orders, and each order is worth a third of it: the
// default 30 gives 10, 20 or 30 seconds.
LevelOptions levelWith(const std::string& customers, int customerTime = 30, int coins = 0) {
    LevelOptions o;
    o.levelFile = oneLevel(300, customerTime, coins, customers);
    return o;
}

// Gives up after stepUntil's default limit and returns false, so callers assert on it before they
// use the customer's seat or bubble.
bool arrived(LevelRun& run, Customer& c) {
    return run.stepUntil([&] { return c.isWaiting; });
}

std::string barPicture(Customer& c) {
    return c.timerBar->getInChildren<eng::SpriteRenderer>(true).front()->sprite;
}

// Stops the bar's run and sets its height, as if that much patience were left.
void holdBarAt(Customer& c, float h) {
    // The running tween has to go first, or it would write its own height over this one in the
    // next frame. The bar then stays where it is put.
    eng::tweens().kill(c.timerBar.get());
    c.timerBar->localScale.y = h;
}

TEST(Customers, PatienceDependsOnTheNumberOfOrders) {
    struct Case {
        const char* orders;
        int shown;
        float seconds;
    } cases[] = {
        {R"([["T1_C1"]])", 1, 10},
        {R"([["T1_C1", "T1_A1"]])", 2, 20},
        {R"([["T1_C1", "T1_A1", "T1_C1"]])", 3, 30},
        // A bubble has three slots: a fourth order is not taken, and patience is that of three.
        {R"([["T1_C1", "T1_A1", "T1_C1", "T1_A1"]])", 3, 30},
    };
    for (const auto& c : cases) {
        LevelRun run(levelWith(c.orders));
        Customer& who = run.customer(0);
        ASSERT_TRUE(arrived(run, who)) << c.orders;
        EXPECT_EQ(who.numberofOrders, c.shown) << c.orders;
        EXPECT_FLOAT_EQ(who.newStayTime, c.seconds) << c.orders;
        EXPECT_EQ(who.TickChecks.size(), static_cast<size_t>(c.shown)) << c.orders;
        // For one order this stops at 9.95 seconds, with the guest still waiting; the next step
        // reaches 10.05, when it must have gone.
        run.step(c.seconds - kSlack);
        EXPECT_TRUE(who.isWaiting) << c.orders;
        run.step(2 * kSlack);
        EXPECT_FALSE(who.isWaiting) << c.orders;
    }
}

TEST(Customers, ArrivalShowsEachOrderInItsBubbleSlot) {
    LevelRun run(levelWith(R"([["T1_A1", "T1_C1"]])"));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    eng::GameObject* bubble = c.OrderParent.get();
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubble->get<eng::SpriteRenderer>()->sprite, "bubble_2");
    // The pieces fill the slot's children in this order. A burger has three, so the fourth child
    // must stay hidden, as must the third slot of a guest with two orders.
    const char* burger[] = {"BBreadFront", "BPatty", "BBreadBack"};
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_TRUE(bubble->child(0)->child(j)->activeSelf());
        EXPECT_EQ(bubble->child(0)->child(j)->get<eng::SpriteRenderer>()->sprite, burger[j]);
    }
    EXPECT_FALSE(bubble->child(0)->child(3)->activeSelf());
    EXPECT_EQ(bubble->child(1)->child(0)->get<eng::SpriteRenderer>()->sprite, "Coffee");
    EXPECT_FALSE(bubble->child(2)->activeSelf());
    EXPECT_EQ(barPicture(c), "patience_fill");
    EXPECT_TRUE(c.customerPosition->IsBusy);
}

TEST(Customers, AServedItemGoesToTheFirstWaitingCustomerThatOrderedIt) {
    // With 300 the guests have 100 and 200 seconds of patience, so the first does not give up
    // while the second walks in.
    LevelRun run(levelWith(R"([["T1_C1"], ["T1_F1", "T1_C1"]])", 300));
    Customer& first = run.customer(0);
    Customer& second = run.customer(1);
    ASSERT_TRUE(arrived(run, first));
    ASSERT_TRUE(arrived(run, second));

    // Only the second guest ordered fries, so being first at the counter is not enough to receive
    // them. The ID leaves the guest's list at once, before the dish has landed.
    TestDish* fries = run.serve("T1_F1");
    EXPECT_EQ(second.customerIds.items(), std::vector<std::string>{"T1_C1"});
    // Two coffees tapped in one go: the order is taken at the tap, so each finds its own customer.
    TestDish* coffee1 = run.serve("T1_C1");
    TestDish* coffee2 = run.serve("T1_C1");
    EXPECT_TRUE(first.customerIds.empty());
    EXPECT_TRUE(second.customerIds.empty());
    // Nobody wants a third: it goes back to the item.
    TestDish* spare = run.serve("T1_C1");
    EXPECT_EQ(spare->returned, 1);

    run.step(0.2 + kSlack);
    EXPECT_EQ(fries->served + coffee1->served + coffee2->served, 3);
    EXPECT_EQ(spare->served, 0);
    // Fries and one coffee at the default price of 5 each. The other coffee went to the first
    // guest.
    EXPECT_EQ(second.TotalPriceGot, 10);
}

TEST(Customers, RepeatedOrdersTickTheirSlotsInTurn) {
    LevelRun run(levelWith(R"([["T1_C1", "T1_C1"]])"));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    run.serve("T1_C1");
    run.step(0.2 + kSlack);
    // Both orders have the same ID, so the slot cannot be found by ID alone. The first coffee must
    // tick slot 0 and the second slot 1, not slot 0 twice.
    EXPECT_EQ(c.hideIndex, 0);
    eng::GameObject* slot0 = c.OrderParent->child(0);
    EXPECT_EQ(slot0->childCount(), 6u) << "five pieces of the largest dish and the tick";
    EXPECT_TRUE(slot0->child(5)->activeSelf()) << "tick of slot 0 pops";
    EXPECT_FALSE(slot0->child(0)->activeSelf());
    run.serve("T1_C1");
    run.step(0.2 + kSlack);
    EXPECT_EQ(c.hideIndex, 1);
    EXPECT_EQ(c.TickChecks, (std::vector<std::string>{"Served", "Served"}));
}

TEST(Customers, AServedOrderLiftsTheBarByATenthBelowNineTenths) {
    LevelRun run(levelWith(R"([["T1_C1", "T1_A1", "T1_F1"]])"));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    // High up the bar is left alone and keeps running.
    run.step(1);
    float before = c.barHeight();
    ASSERT_GT(before, 0.9f);
    run.serve("T1_C1");
    run.step(0.2);
    EXPECT_LT(c.barHeight(), before);
    EXPECT_FLOAT_EQ(c.courage_scale, 1) << "no boost";

    // Half way it rises by 0.1 and runs out at the same speed as before.
    ASSERT_TRUE(run.stepUntil([&] { return c.barHeight() <= 0.5f; }));
    run.serve("T1_A1");
    // The dish lands 0.2 seconds, 12 frames, after the tap. Running 11 reads the last height
    // before the landing, and the next frame applies the lift. From about 0.49 the bar goes to
    // about 0.59, which leaves roughly 17.8 of the 30 seconds.
    run.step(0.2 - kFrame);
    float h = c.barHeight();
    run.frames(1);
    EXPECT_NEAR(c.courage_scale, h + 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(c.courage_timer, c.newStayTime * c.courage_scale);
    run.step(c.courage_timer - kSlack);
    EXPECT_TRUE(c.isWaiting);
    run.step(2 * kSlack);
    EXPECT_FALSE(c.isWaiting);
}

TEST(Customers, AnAngryBarStaysAngryWhenABoostLiftsItAgain) {
    LevelRun run(levelWith(R"([["T1_C1", "T1_A1"]])"));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    // The bar loses 0.05 a second here, so it is caught just above the angry mark at 0.3, and half
    // a second more takes it to about 0.285.
    ASSERT_TRUE(run.stepUntil([&] { return c.barHeight() <= 0.31f; }));
    EXPECT_FALSE(c.isAngry);
    run.step(0.5);
    EXPECT_TRUE(c.isAngry);
    EXPECT_EQ(barPicture(c), "patience_fill_angry");
    run.serve("T1_C1");
    run.step(0.2 + kSlack);
    // The lift brings the bar back over 0.3, yet mood and picture must not turn back: getting
    // angry is one-way.
    EXPECT_GT(c.barHeight(), 0.3f);
    EXPECT_TRUE(c.isAngry);
    EXPECT_EQ(barPicture(c), "patience_fill_angry");
}

TEST(Customers, AFullyServedCustomerTipsOnlyWithAtLeastThreeTenthsOfPatienceLeft) {
    struct Case {
        float bar;
        int tip;
    } cases[] = {{0.3f, 6}, {0.29f, 0}, {0.8f, 6}};
    // The limit is inclusive, so 0.3 still earns the tip. At 0.29 there is none, so the lift of
    // 0.1 for a served order must not count towards it.
    for (const auto& tc : cases) {
        LevelRun run(levelWith(R"([["T1_C1", "T1_A1"]])"));
        Customer& c = run.customer(0);
        ASSERT_TRUE(arrived(run, c));
        run.serve("T1_C1", 5, 1);
        // Longer than the 0.2 second flight, so the first dish has landed and its lift cannot
        // disturb the height set next.
        run.step(0.3);
        holdBarAt(c, tc.bar);
        run.serve("T1_A1", 8, 2);
        // Lands after 0.2 s, leaves 0.6 s later, coins collected 1.2 s after that.
        run.step(0.2 + 0.6 + kSlack);
        EXPECT_FALSE(c.isWaiting);
        EXPECT_EQ(run.target().coinsGot, 0) << "not paid before the coins are collected";
        run.step(1.2);
        EXPECT_EQ(run.target().tipGot, tc.tip) << tc.bar;
        // The items cost 5 and 8, so the guest pays 13, or 19 with the tip of 6.
        EXPECT_EQ(run.target().coinsGot, 13 + tc.tip) << tc.bar;
        EXPECT_EQ(run.target().customerServed, 1) << tc.bar;
        EXPECT_EQ(run.engine().store().getInt("Good Day!", 0), tc.tip > 0 ? 1 : 0) << tc.bar;
    }
}

TEST(Customers, ACustomerServedInPartPaysForItsItemsWithoutTipAndHoldsItsSeatUntilPaid) {
    LevelRun run(levelWith(R"([["T1_C1", "T1_A1"]])", 9));  // a 6 s bar
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    CustomerPosition* seat = c.customerPosition.get();
    run.serve("T1_C1", 5, 2);
    ASSERT_TRUE(run.stepUntil([&] { return !c.isWaiting; }));
    // The coins still lie at the counter, so the seat must stay taken for the 1.2 seconds until
    // they are collected, or a new guest could be sent to it.
    EXPECT_TRUE(seat->IsBusy);
    run.step(1.2 - kSlack);
    EXPECT_TRUE(seat->IsBusy);
    run.step(2 * kSlack);
    EXPECT_FALSE(seat->IsBusy);
    EXPECT_EQ(run.target().coinsGot, 5);
    EXPECT_EQ(run.target().tipGot, 0);
    // A guest served only in part is not counted as served, though its coins and the 2 points of
    // experience for the dish are credited.
    EXPECT_EQ(run.target().customerServed, 0);
    EXPECT_EQ(run.engine().store().getInt("subXP", 0), 2);
}

TEST(Customers, AnUnservedCustomerFreesItsSeatAsItLeaves) {
    LevelRun run(levelWith(R"([["T1_C1"]])", 9));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    CustomerPosition* seat = c.customerPosition.get();
    ASSERT_TRUE(run.stepUntil([&] { return !c.isWaiting; }));
    // With nothing served there are no coins to wait for: the seat is free at once and no reward
    // object is made.
    EXPECT_FALSE(seat->IsBusy);
    EXPECT_EQ(run.world().findAll<CollectReward>().size(), 0u);
    EXPECT_EQ(run.target().coinsGot, 0);
}

TEST(Customers, AnItemStillFlyingWhenItsCustomerLeavesIsPaidFor) {
    LevelRun run(levelWith(R"([["T1_C1"]])", 3));  // a 1 s bar
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    // At a tenth of a 1 second bar no more than 0.1 seconds of patience is left, less than the 0.2
    // second flight, so the guest is sure to leave while the dish is in the air.
    ASSERT_TRUE(run.stepUntil([&] { return c.barHeight() <= 0.1f; }));
    TestDish* late = run.serve("T1_C1", 7, 3);
    ASSERT_TRUE(run.stepUntil([&] { return !c.isWaiting; }, 0.15));
    run.step(0.2);
    EXPECT_EQ(late->served, 1) << "the item is used up, not lost in the air";
    // The 7 coins are there within 0.2 seconds of the guest leaving, so a late dish is paid
    // without the usual 1.2 second wait for collection.
    EXPECT_EQ(run.target().coinsGot, 7);
    EXPECT_EQ(run.target().tipGot, 0);
    EXPECT_EQ(run.engine().store().getInt("subXP", 0), 3);
}

TEST(Customers, CoffeeAndJuiceServedCountTowardsTheirGoal) {
    LevelRun run(levelWith(R"([["T1_C1", "T1_A1"]])"));
    Customer& c = run.customer(0);
    ASSERT_TRUE(arrived(run, c));
    run.serve("T1_C1");
    run.serve("T1_A1");
    run.step(0.3);
    // Two dishes were served but the count is 1: the burger does not add to this goal.
    EXPECT_EQ(run.engine().store().getInt("Cann't Do without Coffee", 0), 1);
}

}  // namespace
}  // namespace leveltest
