// The list of a tab scrolls by mouse wheel and by drag, within the length of its entries; an
// entry outside the window is switched off, so it neither shows over the panel nor takes taps.
#include <gtest/gtest.h>

#include "engine/ScrollView.h"
#include "progress/Preferences.h"
#include "tests/rewards/RewardsTestKit.h"

namespace rewardstest {
namespace {

constexpr float kPixelsPerUnit = 80;  // 1200 px over 15 units

eng::ScrollView& list(PanelRun& run) {
    return *run.at(std::string(kPanel) + "/AchievementsPage/List")->get<eng::ScrollView>();
}

TEST(EntryList, TheWheelAndADragScrollTheTabWithinItsEntries) {
    // A ready entry, so that a drag starting on its claim button is tried too.
    PanelRun run({{"Customers Satisfaction", 300}});
    run.openPanel();
    eng::ScrollView& scroll = list(run);
    const int entries = run.entriesInTab("Customers Satisfaction");
    ASSERT_GE(entries, 5);
    EXPECT_FLOAT_EQ(scroll.maxPosition,
                    0.1f * 2 + 1.6f * static_cast<float>(entries) - 0.1f - 6.2f);
    eng::GameObject* content = scroll.content.get();
    eng::GameObject* first = content->child(0);
    eng::GameObject* last = content->child(static_cast<size_t>(entries - 1));
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(last->activeSelf()) << "below the window";

    const eng::Vec2 middle = run.engine().camera().worldToScreen(scroll.gameObject()->position());
    run.engine().input().wheel(middle.x, middle.y, 2);
    run.frames(1);
    EXPECT_FLOAT_EQ(scroll.position(), 3.2f);
    EXPECT_FALSE(first->activeSelf()) << "scrolled out at the top";

    run.engine().input().wheel(middle.x, middle.y, 100);
    run.frames(1);
    EXPECT_FLOAT_EQ(scroll.position(), scroll.maxPosition);
    EXPECT_TRUE(last->activeSelf());
    EXPECT_FLOAT_EQ(last->get<eng::Image>()->color.a, 1) << "the last entry shows whole";

    run.engine().input().wheel(middle.x, middle.y, -100);
    run.frames(1);
    EXPECT_FLOAT_EQ(scroll.position(), 0);

    // A drag upwards from the ready entry's claim button: the list follows, nothing is paid.
    const int coins = Preferences::totalCoins();
    Achievment* ready = run.entry("Customers Satisfaction");
    ASSERT_TRUE(run.claimShown("Customers Satisfaction"));
    const eng::Vec2 from = run.engine().camera().worldToScreen(ready->claimButton->position());
    run.engine().input().press(from.x, from.y);
    for (int step = 1; step <= 10; ++step)
        run.engine().input().move(from.x,
                                  from.y - 0.2f * kPixelsPerUnit * static_cast<float>(step));
    run.frames(1);
    run.engine().input().release(from.x, from.y - 2 * kPixelsPerUnit);
    run.frames(1);
    EXPECT_NEAR(scroll.position(), 2, 0.3f);
    EXPECT_EQ(Preferences::totalCoins(), coins);
    EXPECT_FALSE(ready->isClaimed);
}

}  // namespace
}  // namespace rewardstest
