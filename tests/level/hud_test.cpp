// The level HUD through the real scene: earnings, the dustbin penalty, experience.
#include <gtest/gtest.h>

#include "LevelTestKit.h"
#include "level/HudGuide.h"

namespace leveltest {
namespace {

// Each case gets its own level run, so no coins carry over. The penalty is capped at what was
// earned: with 10 earned and 15 asked, 10 is taken, so the pop reads "-10" and not "-15".
TEST(LevelHud, APenaltyNeverTakesTheCoinsBelowZeroAndItsPopShowsWhatItTook) {
    struct Case {
        int earned, penalty, left;
        bool popShown;
        const char* pop;
    } cases[] = {{10, 15, 0, true, "-10"},
                 {15, 15, 0, true, "-15"},
                 {20, 15, 5, true, "-15"},
                 {0, 15, 0, false, ""}};  // nothing to take, nothing to explain
    for (const auto& c : cases) {
        LevelRun run("FoodTruck", 2);
        run.step(3.2);
        run.table().GiveReward(c.earned, 0, false);
        run.table().RemoveReward(c.penalty);
        Target& t = run.target();
        EXPECT_EQ(t.coinsGot, c.left) << c.earned << " - " << c.penalty;
        run.step(HudGuide::kCountUpSeconds + 0.1);  // what is left is counted up to
        EXPECT_EQ(t.CoinsText->text,
                  std::to_string(c.left) + "/" + std::to_string(shippedTarget(1, 2)));
        EXPECT_EQ(t.dustBinText->gameObject()->activeSelf(), c.popShown);
        // The text is compared only when the pop is up; with nothing earned, only its staying
        // hidden matters.
        if (c.popShown) {
            EXPECT_EQ(t.dustBinText->text, c.pop);
        }
    }
}

// Both rewards add their coins and tip, 10 + 6 + 4 + 0 = 20, but only the first passes true and so
// counts a guest as fully served. The three goals grow by the tip of 6, not by the coins or the
// number of guests.
TEST(LevelHud, EarningsAddTheTipAndCountFullyServedCustomersAndTipGoals) {
    LevelRun run("FoodTruck", 2);
    run.step(3.2);
    run.table().GiveReward(10, 6, true);
    run.table().GiveReward(4, 0, false);
    Target& t = run.target();
    EXPECT_EQ(t.coinsGot, 20);
    EXPECT_EQ(t.tipGot, 6);
    EXPECT_EQ(t.customerServed, 1);
    for (const char* goal : {"Rewarded Chef", "Customers Satisfaction", "Tips Collector"})
        EXPECT_EQ(run.engine().store().getInt(goal, 0), 6) << goal;
}

TEST(LevelHud, ExperienceFillsBarsOf50Then140OneLevelAtATime) {
    LevelRun run("FoodTruck", 2);
    run.step(0.1);
    OtherUI& ui = run.otherUI();
    EXPECT_EQ(ui.SubXptxt->text, "0/50");
    run.table().AddXp(49);
    EXPECT_EQ(ui.SubXptxt->text, "49/50");
    EXPECT_EQ(Preferences::ClaimPref(), 0);
    // 49 + 200 is far past both 50 and the next 140, yet one call gives one level and the new bar
    // starts at 0.
    run.table().AddXp(200);
    EXPECT_EQ(Preferences::totalXP(), 1);
    EXPECT_EQ(Preferences::subXP(), 0) << "the surplus is dropped";
    EXPECT_EQ(Preferences::subXP2(), 140);
    EXPECT_EQ(Preferences::ClaimPref(), 1);
    EXPECT_EQ(ui.SubXptxt->text, "0/140");
    EXPECT_EQ(ui.MainXptxt->text, "1");
    // Exactly filling the bar is enough to level up: 0 + 140 reaches 140, and the next bar is 90
    // longer, as 140 was to 50.
    run.table().AddXp(140);
    EXPECT_EQ(Preferences::subXP2(), 230);
}

TEST(LevelHud, TheExperienceShownAtStartIsTheStoredOne) {
    LevelOptions o;
    o.level = 2;
    o.beforeLoad = [](eng::Engine&) {
        Preferences::set_totalXP(3);
        Preferences::set_subXP(12);
        Preferences::set_subXP2(320);
    };
    LevelRun run(std::move(o));
    run.frames(1);
    EXPECT_EQ(run.otherUI().SubXptxt->text, "12/320");
    EXPECT_EQ(run.otherUI().MainXptxt->text, "3");
}

}  // namespace
}  // namespace leveltest
