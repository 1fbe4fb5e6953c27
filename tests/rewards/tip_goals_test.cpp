// The three tip goals through real customers paying in a kitchen: each adds the tip of a
// payment while it is below its bound before that payment, so a count just under the bound
// still takes the next tip in full.
#include <gtest/gtest.h>

#include "tests/level/LevelTestKit.h"

namespace {

using leveltest::LevelOptions;
using leveltest::LevelRun;

struct TipCase {
    int rewarded, satisfaction, collector;  // before
    int rewardedAfter, satisfactionAfter, collectorAfter;
};

TEST(TipGoals, TipsOfSixSixAndThreeRaiseEachGoalBelowItsBound) {
    const TipCase cases[] = {
        {0, 0, 0, 15, 15, 15},
        {2499, 1199, 9999, 2505, 1205, 10005},   // the first tip crosses each bound
        {2500, 1200, 10000, 2500, 1200, 10000},  // at the bound: Tips Collector still counts
        {2490, 1190, 9990, 2502, 1202, 10002},   // 6 and 6 pass each bound: the 3 is not added
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.rewarded);
        LevelOptions o;
        o.levelFile = leveltest::oneLevel(300, 60, 0,
                                          R"([["T1_C1", "T1_C1"], ["T1_C1", "T1_C1"], ["T1_C1"]])");
        o.beforeLoad = [&c](eng::Engine& e) {
            e.store().setInt("Rewarded Chef", c.rewarded);
            e.store().setInt("Customers Satisfaction", c.satisfaction);
            e.store().setInt("Tips Collector", c.collector);
        };
        LevelRun run(std::move(o));
        // All three seated, then served in full at once, with patience to spare.
        ASSERT_TRUE(run.stepUntil([&] {
            for (size_t i = 0; i < 3; ++i)
                if (!run.seated(i) || !run.seated(i)->isWaiting) return false;
            return true;
        }));
        for (int coffee = 0; coffee < 5; ++coffee) {
            run.serve("T1_C1");
            run.step(0.3);
        }
        ASSERT_TRUE(run.stepUntil([&] { return run.target().customerServed == 3; }, 10));
        run.step(2);
        ASSERT_EQ(run.target().tipGot, 15);
        EXPECT_EQ(run.engine().store().getInt("Rewarded Chef", 0), c.rewardedAfter);
        EXPECT_EQ(run.engine().store().getInt("Customers Satisfaction", 0), c.satisfactionAfter);
        EXPECT_EQ(run.engine().store().getInt("Tips Collector", 0), c.collectorAfter);
    }
}

}  // namespace
