// The daily wheel through the real game binary and its automation driver: spin, claim, read the
// balance; a day later by the device clock, spin again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "rewards/SpinWheel.h"
#include "tests/app/DriverSession.h"

namespace {

using nlohmann::json;

// Plays the wheel by sending JSON commands to a running game and reading its answers. Commands
// that must succeed go through the fixture's ask, which fails the test on a refusal; those the
// game should refuse go straight to the session. Time moves in two separate ways: step runs game
// time for animations, and clock shifts the device time that the daily wait is measured by.
constexpr const char* kSpinButton = "SpinWheel/WheelLayer/Wheel/SpinButton";

// Starts a new game for each test, on the world map with an in-memory store, so balances begin at
// zero and the first spin is free.
class SpinDriver : public ::testing::Test {
  protected:
    DriverSession game{{"--headless", "--memory-store", "--data", COUNTER_RUSH_DATA_DIR, "--seed",
                        "11", "--scene", "WorldScene"}};

    // A missing "ok" counts as a failure here, while the checks for refused commands default it to
    // true, so neither passes on an answer without it.
    json ask(const json& command) {
        json answer = game.ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json field(const std::string& path, const std::string& component, const std::string& name) {
        return ask(
            {{"cmd", "get"}, {"path", path}, {"component", component}, {"field", name}})["value"];
    }
    int pref(const std::string& key) {
        return ask({{"cmd", "pref_get"}, {"key", key}, {"type", "int"}})["value"];
    }
    void step(double seconds) { ask({{"cmd", "step"}, {"seconds", seconds}}); }
    // The answer names the object that took the tap, so a cover or popup lying over the target
    // fails the test.
    void tap(const std::string& path) {
        EXPECT_EQ(ask({{"cmd", "tap"}, {"path", path}})["hit"], path) << "something covers it";
    }
    bool spinReady() { return field(kSpinButton, "Button", "interactable"); }
};

TEST_F(SpinDriver, SpinClaimAndSpinAgainTheNextDay) {
    ASSERT_TRUE(game.started());
    tap("Canvas/SpinWheelButton");
    ASSERT_TRUE(spinReady());
    tap(kSpinButton);
    // Turns and prize are already drawn when the spin starts. Reading them now lets the test work
    // out the spin's length and reward without relying on a particular draw.
    const json wheel =
        ask({{"cmd", "get"}, {"path", "SpinWheel"}, {"component", "SpinWheel"}})["fields"];
    ASSERT_TRUE(wheel["spinning"].get<bool>());
    const int turns = wheel["randomTime"];
    const int item = wheel["itemNumber"];
    ASSERT_GE(item, 0);
    ASSERT_LT(item, 8);
    const SpinWheel::Prize prize = SpinWheel::kPrizes[static_cast<size_t>(item)];

    step(turns * SpinWheel::kSecondsPerTurn + SpinWheel::kRestSeconds + 0.1);
    EXPECT_EQ(field("SpinWheel", "SpinWheel", "claimCoins"), prize.coins);
    EXPECT_EQ(field("SpinWheel", "SpinWheel", "claimGems"), prize.gems);
    // The prize panel needs this time to pop up before its claim button can be tapped.
    step(SpinWheel::kPopSeconds);
    tap("SpinWheel/WheelLayer/PrizePanel/ClaimButton");
    EXPECT_EQ(pref("totalCoins"), prize.coins);
    EXPECT_EQ(pref("totalGems"), prize.gems);
    EXPECT_EQ(field("UpdateUIManager/Coins/CoinText", "Text", "text"), std::to_string(prize.coins));
    EXPECT_EQ(field("UpdateUIManager/Gems/GemText", "Text", "text"), std::to_string(prize.gems));

    step(SpinWheel::kBurstSeconds);
    tap("Canvas/SpinWheelButton");
    EXPECT_FALSE(spinReady());
    const std::string left = field("SpinWheel/WheelLayer/Wheel/Timer/TimerText", "Text", "text");
    // Only hours and minutes are compared, since some seconds of the 24 hours have already gone.
    EXPECT_EQ(left.rfind("23:59:", 0), 0u) << left;

    // A day later by the clock, with the game in the background meanwhile.
    ASSERT_TRUE(ask({{"cmd", "focus"}, {"focused", false}})["focused"] == false);
    EXPECT_FALSE(game.ask({{"cmd", "step"}, {"seconds", 1}}).value("ok", true))
        << "no game time passes in the background";
    ask({{"cmd", "clock"}, {"advance", 86400}});
    ask({{"cmd", "focus"}, {"focused", true}});
    // The text is right as soon as focus returns, before any step; the button is checked only
    // after a little over a second of game time.
    EXPECT_EQ(field("SpinWheel/WheelLayer/Wheel/Timer/TimerText", "Text", "text"), "0:00:00");
    step(1.05);
    ASSERT_TRUE(spinReady());
    tap(kSpinButton);
    EXPECT_TRUE(field("SpinWheel", "SpinWheel", "spinning").get<bool>());
    EXPECT_EQ(pref("isTimerRunningForSpinWheel"), 1);
    EXPECT_EQ(game.finish(), 0);
}

TEST_F(SpinDriver, TheClockCommandReadsAndMovesTheDeviceClock) {
    const json now = ask({{"cmd", "clock"}});
    const json later = ask({{"cmd", "clock"}, {"advance", 90}});
    // The exact difference holds because the device clock does not run on by itself between the
    // two commands.
    EXPECT_EQ(std::stoll(later["millis"].get<std::string>()) -
                  std::stoll(now["millis"].get<std::string>()),
              90'000);
    EXPECT_FALSE(game.ask({{"cmd", "clock"}, {"advance", "soon"}}).value("ok", true));
    EXPECT_FALSE(game.ask({{"cmd", "focus"}, {"focused", 1}}).value("ok", true));
}

}  // namespace
