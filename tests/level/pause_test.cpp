// Pausing a level through its pause button: everything on game time stands still, the kitchen
// takes no touches, and resuming gives both back.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "app/shared/SimulatedAds.h"

namespace leveltest {
namespace {

// Pauses a level at different moments through the HUD button and checks what stops, what shows and
// what resuming gives back. The first test records game time, the guest's bar, the clock, the
// customer count and the guest's position, then compares them after a long pause. The others cover
// the bank figure, a pause under the target panel and a tap after the level is lost. Stepping
// still runs frames while paused, so only game time stands still.
TEST(Pause, PauseFreezesTheLevelAndResumeUnlocksInput) {
    LevelOptions o;
    o.levelFile = oneLevel(120, 60, 10, R"([["T1_C1"], ["T1_C1"], ["T1_C1"]])");
    LevelRun run(std::move(o));
    Customer& c = run.customer(0);
    ASSERT_TRUE(run.stepUntil([&] { return c.isWaiting; }));
    run.step(2);
    // The cast is unchecked: it needs the test engine to be running the simulated ads.
    auto& ads = static_cast<eng::SimulatedAds&>(run.engine().ads());
    run.world().create("AdsManager")->add<AdsManager>();
    BriskoAds::ShowBanner(BriskoAds::BottomSmart);
    run.step(1);
    // The banner has to be up first, or finding none after resuming would prove nothing.
    ASSERT_EQ(ads.visibleBanners(), 1);

    run.tap("HUD/PauseButton");
    EXPECT_TRUE(run.otherUI().pausePannel->activeSelf());
    EXPECT_EQ(run.engine().clock().timeScale, 0);
    EXPECT_FALSE(run.kitchenProbe().enabled());
    const double time = run.time();
    const float bar = c.barHeight();
    const std::string clock = run.otherUI().timerText->text;
    const int sent = run.table().Customer_Counter;
    const eng::Vec3 where = c.gameObject()->position();

    // One order waits a third of 60 s, so about 17 s of patience remain; an unfrozen guest would
    // leave during these 30 s.
    run.step(30);
    EXPECT_EQ(run.time(), time);
    EXPECT_EQ(c.barHeight(), bar);
    EXPECT_EQ(run.otherUI().timerText->text, clock);
    EXPECT_EQ(run.table().Customer_Counter, sent);
    EXPECT_EQ(c.gameObject()->position(), where);
    EXPECT_TRUE(c.isWaiting);

    run.tap("Panels/PausePanel/ResumeButton");
    EXPECT_FALSE(run.otherUI().pausePannel->activeSelf());
    EXPECT_EQ(run.engine().clock().timeScale, 1);
    EXPECT_TRUE(run.kitchenProbe().enabled());
    EXPECT_EQ(ads.visibleBanners(), 0);
    // The clock shows whole seconds, so a little over one second is sure to change its text.
    run.step(1.05);
    EXPECT_LT(c.barHeight(), bar);
    EXPECT_NE(run.otherUI().timerText->text, clock);
}

TEST(Pause, ThePausePanelShowsTheBank) {
    LevelOptions o;
    o.level = 2;
    o.beforeLoad = [](eng::Engine&) { Preferences::set_totalCoins(345); };
    LevelRun run(std::move(o));
    run.step(4);
    run.tap("HUD/PauseButton");
    EXPECT_EQ(run.world().findPath("Panels/PausePanel/Bank/BankText")->get<eng::Text>()->text,
              "345");
}

TEST(Pause, ResumingDuringTheTargetPanelUnlocksInputAtOnce) {
    LevelRun run("FoodTruck", 2);
    run.step(1);
    ASSERT_FALSE(run.kitchenProbe().enabled());
    run.tap("HUD/PauseButton");
    // Were game time running, these 5 s would carry the level from 1 s past the panel's closing at
    // 3 s.
    run.step(5);
    EXPECT_TRUE(run.target().TargetPannel->activeSelf()) << "the panel waits for game time";
    run.tap("Panels/PausePanel/ResumeButton");
    EXPECT_TRUE(run.kitchenProbe().enabled());
    EXPECT_TRUE(run.target().TargetPannel->activeSelf());
    // From 1 s to 3.1 s of game time: the panel closes on its own schedule and input stays on.
    run.step(2.1);
    EXPECT_FALSE(run.target().TargetPannel->activeSelf());
    EXPECT_TRUE(run.kitchenProbe().enabled());
}

TEST(Pause, ThereIsNothingToPauseOnceTheLevelIsOver) {
    LevelOptions o;
    o.levelFile = oneLevel(2, 600, 50, R"([["T1_C1"]])");
    LevelRun run(std::move(o));
    run.step(3 + 3 + 4 + 0.1);  // countdown 3..6 s, decision at 10 s: lost
    ASSERT_TRUE(run.result().levelFail->activeSelf());
    run.tap("HUD/PauseButton");
    // The loss has already stopped time, so the hidden panel is what shows that the tap did
    // nothing.
    EXPECT_FALSE(run.otherUI().pausePannel->activeSelf());
    EXPECT_EQ(run.engine().clock().timeScale, 0);
}

}  // namespace
}  // namespace leveltest
