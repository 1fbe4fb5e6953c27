// The flow of an ordinary level through the real kitchen scene: target panel and input lock,
// the opening wave, replacements, the countdown and the end decision.
#include <gtest/gtest.h>

#include "LevelTestKit.h"

namespace leveltest {
namespace {

// Stepping is by whole frames; an event due at t has happened within a frame after t.
constexpr double kSlack = 0.05;

TEST(LevelTimeline, TargetPanelBlocksInputFromHalfASecondToThree) {
    LevelRun run("FoodTruck", 2);
    run.step(0.4);
    eng::GameObject* panel = run.target().TargetPannel.get();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(run.kitchenProbe().enabled());
    EXPECT_EQ(run.target().tLevelText->text, "Level 2");
    EXPECT_EQ(run.target().tCoinText->text, std::to_string(shippedTarget(1, 2)));
    // Behind the panel the HUD already reads the level's figures, not an empty clock.
    EXPECT_EQ(run.target().CoinsText->text, "0/" + std::to_string(shippedTarget(1, 2)));
    EXPECT_EQ(run.otherUI().timerText->text, OtherUI::timeText(run.table().LevelTime));
    run.step(0.2);
    EXPECT_FALSE(run.kitchenProbe().enabled());
    run.step(2.3);  // 2.9 s
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(run.kitchenProbe().enabled());
    run.step(0.2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(run.kitchenProbe().enabled());
    EXPECT_EQ(run.target().CoinsText->text, "0/" + std::to_string(shippedTarget(1, 2)));
}

TEST(LevelTimeline, OpeningWaveHandsCustomersOverAtSevenSixteenAndTwentyFive) {
    LevelOptions o;
    // Patient customers, so that nobody leaves and asks for a replacement in between.
    o.levelFile =
        oneLevel(200, 600, 10, R"([["T1_C1"], ["T1_C1"], ["T1_C1"], ["T1_C1"], ["T1_C1"]])");
    LevelRun run(std::move(o));
    Table_Manager& t = run.table();
    const struct {
        double at;
        int sent;
    } checks[] = {{7 - kSlack, 0},  {7 + kSlack, 1},  {16 - kSlack, 1},
                  {16 + kSlack, 2}, {25 - kSlack, 2}, {25 + kSlack, 3},
                  {34 - kSlack, 3}, {34 + kSlack, 4}, {60, 4}};
    for (const auto& c : checks) {
        run.step(c.at - run.time());
        EXPECT_EQ(t.Customer_Counter, c.sent) << "at " << c.at << " s";
    }
    EXPECT_EQ(run.otherUI().customerCountText->text, "1");
    EXPECT_EQ(t.Total_Customers, 5);
}

TEST(LevelTimeline, CountdownStartsAtThreeSecondsWithTheWave) {
    LevelOptions o;
    o.levelFile = oneLevel(125, 600, 10, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    run.step(3 - kSlack);
    EXPECT_EQ(run.otherUI().timerText->text, "2:05");  // the full length, not yet counting
    run.step(2 * kSlack);
    EXPECT_EQ(run.otherUI().timerText->text, "2:05");
    run.step(1);
    EXPECT_EQ(run.otherUI().timerText->text, "2:04");  // the first second went at 4 s
    run.step(64);
    EXPECT_EQ(run.otherUI().timerText->text, "1:00");
}

TEST(LevelTimeline, ALeavingCustomerIsReplacedFourSecondsLater) {
    LevelOptions o;
    // One seat in use at a time after the first: patience 3 s for a single order.
    o.levelFile = oneLevel(200, 9, 0, R"([["T1_C1"], ["T1_C1"]])");
    LevelRun run(std::move(o));
    run.table().InitialCustomers = 1;
    Customer& first = run.customer(0);
    ASSERT_TRUE(run.stepUntil([&] { return first.isWaiting; }));
    ASSERT_TRUE(run.stepUntil([&] { return !first.isWaiting; }));
    double left = run.time();
    EXPECT_EQ(run.table().Customer_Counter, 1);
    run.step(4 - kSlack);
    EXPECT_EQ(run.table().Customer_Counter, 1);
    run.step(2 * kSlack);
    EXPECT_EQ(run.table().Customer_Counter, 2);
    EXPECT_NEAR(run.time() - left, 4, 2 * kSlack);
}

TEST(LevelTimeline, CountdownShowsZeroThenEndsOneSecondLater) {
    struct Case {
        int time;
        double zeroShownAt;  // game seconds
    } cases[] = {{0, 3}, {2, 5}};
    for (const auto& c : cases) {
        LevelOptions o;
        o.levelFile = oneLevel(c.time, 600, 0, R"([["T1_C1"]])");
        LevelRun run(std::move(o));
        run.step(c.zeroShownAt + kSlack);
        EXPECT_EQ(run.otherUI().timerText->text, "0:00") << c.time;
        EXPECT_FALSE(run.table().timeRanout) << c.time;
        run.step(1 - 2 * kSlack);
        EXPECT_FALSE(run.table().timeRanout) << c.time;
        run.step(2 * kSlack);
        EXPECT_TRUE(run.table().timeRanout) << c.time;
        EXPECT_TRUE(run.otherUI().timerStop) << c.time;
    }
}

TEST(LevelTimeline, ClockShowsTwoDigitSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "0:00"},    {7, "0:07"},  {59, "0:59"},
                                                 {60, "1:00"},   {65, "1:05"}, {75, "1:15"},
                                                 {600, "10:00"}, {-3, "0:00"}};
    for (const auto& [secs, shown] : cases) EXPECT_EQ(OtherUI::timeText(secs), shown) << secs;
}

TEST(LevelTimeline, DecisionComesFourSecondsAfterTheLastCustomerLeaves) {
    LevelOptions o;
    // A coffee of 5 served at once pays a tip of 3: exactly the target.
    o.levelFile = oneLevel(300, 90, 8, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    Customer& c = run.customer(0);
    ASSERT_TRUE(run.stepUntil([&] { return c.isWaiting; }));
    run.serve("T1_C1", 5);
    ASSERT_TRUE(run.stepUntil([&] { return !c.isWaiting; }));
    EXPECT_EQ(run.table().Customer_InOut, 1);
    const std::string clockAtLeaving = run.otherUI().timerText->text;
    // The coins arrive 1.2 s after leaving, within the 4 s wait, and count for the decision.
    run.step(4 - kSlack);
    EXPECT_NE(run.otherUI().timerText->text, clockAtLeaving) << "the countdown goes on meanwhile";
    EXPECT_FALSE(run.result().levelComplete->activeSelf());
    EXPECT_EQ(run.target().coinsGot, 8);
    run.step(2 * kSlack);
    EXPECT_TRUE(run.result().levelComplete->activeSelf()) << "coins equal to the target win";
    EXPECT_TRUE(run.otherUI().timerStop);
}

TEST(LevelTimeline, CountdownEndingDecidesFourSecondsLaterAndSeatedCustomersStillPay) {
    LevelOptions o;
    o.levelFile = oneLevel(10, 600, 8, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    Customer& c = run.customer(0);
    run.step(14 + kSlack);  // the countdown of 10 s started at 3 s ends at 14 s
    ASSERT_TRUE(run.table().timeRanout);
    ASSERT_TRUE(c.isWaiting) << "customers stay when time is up";
    run.serve("T1_C1", 5);
    run.step(4 - 2 * kSlack);
    EXPECT_FALSE(run.result().levelComplete->activeSelf());
    EXPECT_FALSE(run.result().levelFail->activeSelf());
    run.step(2 * kSlack);
    EXPECT_EQ(run.target().coinsGot, 8);
    EXPECT_TRUE(run.result().levelComplete->activeSelf());
}

TEST(LevelTimeline, CountdownEndBelowTheTargetLosesAndStopsTime) {
    LevelOptions o;
    o.levelFile = oneLevel(5, 900, 5, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    run.step(9 + 4 + kSlack);
    EXPECT_TRUE(run.result().levelFail->activeSelf());
    EXPECT_EQ(run.engine().clock().timeScale, 0);
    EXPECT_EQ(run.result().levelFailObj->child(0)->get<eng::Text>()->text, "Level 2 Failed");
}

TEST(LevelTimeline, ALevelWithoutCustomersEndsWithTheCountdownAndAZeroTargetWins) {
    LevelOptions o;
    o.levelFile = oneLevel(3, 30, 0, "[]");
    LevelRun run(std::move(o));
    run.step(1);
    EXPECT_EQ(run.table().Total_Customers, 0);
    EXPECT_EQ(run.otherUI().customerCountText->text, "0");
    run.step(3 + 4 + 4 - 1 + kSlack);  // countdown 3..7 s, decision at 11 s
    EXPECT_EQ(run.table().Customer_Counter, 0);
    EXPECT_TRUE(run.result().levelComplete->activeSelf());
}

}  // namespace
}  // namespace leveltest
