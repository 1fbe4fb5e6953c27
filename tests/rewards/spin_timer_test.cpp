// The wheel's waiting period on the world map: the countdown and its text, the spin button's
// state, and the wait kept across the app going to the background, leaving the map and
// closing the game, all measured on the device clock that the test moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/Preferences.h"
#include "tests/rewards/SpinMap.h"

namespace {

using namespace spintest;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;

// The texts a second apart from the moment the map opens with this wait stored.
std::vector<std::string> textsFrom(int secondsLeft, int count) {
    SpinMap map;
    map.storeWait(secondsLeft, 0);
    map.openMap();
    // The first text is read before any second passes, so a count of 3 takes two one-second steps.
    std::vector<std::string> seen{map.timerText()};
    for (int i = 1; i < count; ++i) {
        map.step(1);
        seen.push_back(map.timerText());
    }
    return seen;
}

TEST(SpinTimer, TheCountdownBorrowsAndNeverShowsANegativeField) {
    using Texts = std::vector<std::string>;
    // 3601 seconds are one hour and one second. Two steps later 3599 are left, so the hour drops
    // to 0 and minutes and seconds both refill to 59.
    EXPECT_EQ(textsFrom(3601, 3), (Texts{"1:00:01", "1:00:00", "0:59:59"}));
    EXPECT_EQ(textsFrom(61, 3), (Texts{"0:01:01", "0:01:00", "0:00:59"}));
    EXPECT_EQ(textsFrom(10 * 3600 + 5 * 60 + 10, 2), (Texts{"10:05:10", "10:05:09"}));
}

TEST(SpinTimer, AFullWaitStartsAtTwentyFourHours) {
    SpinMap map;
    map.openMap();
    map.tap(kMapButton);
    map.tap(kSpinButton);
    EXPECT_EQ(map.timerText(), "24:00:00");
    map.step(1);
    EXPECT_EQ(map.timerText(), "23:59:59");
    EXPECT_TRUE(map.shown("SpinWheel/WheelLayer/Wheel/Timer"));
}

TEST(SpinTimer, TheButtonComesBackOneSecondAfterTheLastSecond) {
    SpinMap map;
    // Two stored seconds take two full seconds of play: sixty frames to reach 0:00:01, and sixty
    // more until the button returns.
    map.storeWait(2, 0);
    map.openMap();
    map.tap(kMapButton);
    EXPECT_EQ(map.timerText(), "0:00:02");
    map.step(1 - kFrame);  // the tap took a frame
    EXPECT_EQ(map.timerText(), "0:00:01");
    // This stops 59 frames into the last second. The single frame after it completes the second,
    // which pins the button's return to the exact frame.
    map.step(1 - kFrame);
    EXPECT_FALSE(map.spinButtonReady()) << "a frame before the second is up";
    map.frames(1);
    EXPECT_TRUE(map.spinButtonReady());
    EXPECT_EQ(Preferences::isTimerRunningForSpinWheel(), 0);
    EXPECT_FALSE(map.shown("SpinWheel/WheelLayer/Wheel/Timer")) << "no countdown beside SPIN";
    map.tap(kSpinButton);
    EXPECT_TRUE(map.wheel()->spinning);
}

TEST(SpinTimer, AWaitFoundOverShowsZeroForOneSecond) {
    SpinMap map;
    // A stored wait of zero still counts as a wait: the button stays back for one second while the
    // text shows 0:00:00.
    map.storeWait(0, 0);
    map.openMap();
    EXPECT_EQ(map.timerText(), "0:00:00");
    map.step(1 - kFrame);
    EXPECT_FALSE(map.spinButtonReady());
    map.frames(1);
    EXPECT_TRUE(map.spinButtonReady());
}

TEST(SpinTimer, TimeInTheBackgroundCounts) {
    SpinMap map;
    map.storeWait(2 * 3600 + 10 * 60 + 30, 0);
    map.openMap();
    ASSERT_EQ(map.timerText(), "2:10:30");
    map.pause();
    // Three hours away is more than the 2:10:30 left, so the wait stops at zero instead of going
    // negative, and the last second still has to pass in play.
    map.moveClock(3 * kHour);
    map.resume();
    map.frames(1);
    EXPECT_EQ(map.timerText(), "0:00:00");
    EXPECT_FALSE(map.spinButtonReady());
    map.step(1);
    EXPECT_TRUE(map.spinButtonReady());
}

TEST(SpinTimer, APauseRightAfterTheHourKeepsTheSecondAlreadyCounted) {
    SpinMap map;
    map.storeWait(3601, 0);
    map.openMap();
    map.step(1);
    ASSERT_EQ(map.timerText(), "1:00:00");
    map.pause();
    // The stored wait runs one second ahead of the text: 1:00:00 is on screen, yet 3599 is saved.
    // Twenty minutes away then leave 3599 - 1200 = 2399 seconds, which is 0:39:59.
    EXPECT_EQ(Preferences::SpinWheelTimeToStore(), 3599);
    EXPECT_EQ(map.store().getString(TimeHandler::kClockKey), std::to_string(map.clock()));
    map.moveClock(20 * kMinute);
    map.resume();
    EXPECT_EQ(map.timerText(), "0:39:59");
    map.step(1);
    EXPECT_EQ(map.timerText(), "0:39:58");
}

TEST(SpinTimer, AWaitOlderThanADayIsOverAtStart) {
    SpinMap map;
    map.storeWait(24 * 3600, 2 * 24 * kHour);
    map.openMap();
    EXPECT_FALSE(map.spinButtonReady());
    EXPECT_EQ(map.timerText(), "0:00:00");
    map.step(1);
    EXPECT_TRUE(map.spinButtonReady());
}

TEST(SpinTimer, AClockSetBackNeverGrowsTheWaitBeyondItsLastSave) {
    SpinMap map;
    map.storeWait(3600, 0);
    // The clock now reads two hours before the save. Counting that as negative time away would
    // give 3600 + 7200 seconds, or 3:00:00, so a backward move must count as no time at all.
    map.moveClock(-2 * kHour);
    map.openMap();
    EXPECT_EQ(map.timerText(), "1:00:00") << "not 3:00:00";

    map.step(10);
    ASSERT_EQ(map.timerText(), "0:59:50");
    map.pause();  // the second after the text already counted, as at every pause
    map.moveClock(-5 * kHour);
    map.resume();
    EXPECT_EQ(map.timerText(), "0:59:49");
    map.pause();
    // The second pause saved 3588 seconds together with the set-back clock, so time is measured
    // from that newer reading: 3588 - 1800 = 1788 seconds, or 0:29:48.
    map.moveClock(30 * kMinute);  // forward from the set-back clock
    map.resume();
    EXPECT_EQ(map.timerText(), "0:29:48");
}

TEST(SpinTimer, AMissingOrDamagedReadingEndsTheWait) {
    // Text that is not wholly a number, or does not fit 64 bits, must not keep the player waiting
    // a day. The last entry is the lowest 64-bit value, which would overflow if subtracted from a
    // positive clock.
    for (const char* reading :
         {"", "soon", "12x", "-", "99999999999999999999999", " 42", "-9223372036854775808"}) {
        SpinMap map;
        map.storeWait(86400, 0);
        if (*reading)
            map.store().setString(TimeHandler::kClockKey, reading);
        else
            map.store().deleteKey(TimeHandler::kClockKey);
        map.openMap();
        EXPECT_EQ(map.timerText(), "0:00:00") << '"' << reading << '"';
        map.step(1);
        EXPECT_TRUE(map.spinButtonReady()) << '"' << reading << '"';
    }
}

TEST(SpinTimer, LeavingTheMapKeepsTheWaitAndComingBackCountsTheTimeAway) {
    SpinMap map;
    map.openMap();
    map.tap(kMapButton);
    map.tap(kSpinButton);
    map.step(5);
    EXPECT_EQ(map.timerText(), "23:59:55");
    map.leaveMap();
    // Five seconds show as gone and a sixth is already counted, so 86394 is saved. An hour away
    // leaves 82794, which is 22:59:54.
    EXPECT_EQ(Preferences::SpinWheelTimeToStore(), 24 * 3600 - 6);
    map.moveClock(kHour);
    map.openMap();
    EXPECT_EQ(map.timerText(), "22:59:54");
    EXPECT_FALSE(map.spinButtonReady());
}

TEST(SpinTimer, ClosingTheGameKeepsTheWait) {
    SpinMap map;
    map.openMap();
    map.tap(kMapButton);
    map.tap(kSpinButton);
    map.step(3);
    // Moving the clock alone takes nothing off the countdown. The three stepped seconds and the
    // one already counted leave 86396, while the saved reading is the clock after this move.
    map.moveClock(3);
    map.engine().applicationQuitting();
    EXPECT_EQ(Preferences::SpinWheelTimeToStore(), 24 * 3600 - 4);
    EXPECT_EQ(map.store().getString(TimeHandler::kClockKey), std::to_string(map.clock()));
}

TEST(SpinTimer, AReadyWheelStoresNothingWhenPaused) {
    SpinMap map;
    map.openMap();
    map.pause();
    map.resume();
    // The keys must be absent, not just zero, since a stored zero would also satisfy hasKey.
    EXPECT_FALSE(map.store().hasKey(TimeHandler::kClockKey));
    EXPECT_FALSE(map.store().hasKey("SpinWheelTimeToStore"));
    EXPECT_TRUE(map.spinButtonReady());
}

}  // namespace
