// Driver lines a tester sends to break the game: each gets an answer, none a crash, a hang or
// undefined behaviour, and the game goes on.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "DriverKit.h"
#include "engine/Device.h"
#include "engine/LocalClock.h"

namespace {

using nlohmann::json;

// A set of Economy_Handler's reward list to a value nested `depth` arrays deep.
std::string deepSet(size_t depth) {
    // The brackets balance, so the line is valid JSON at any depth and only its nesting can be at
    // issue.
    return R"({"cmd":"set","path":"Economy_Handler","component":"Economy_Handler",)"
           R"("field":"XpCoinReward","value":)" +
           std::string(depth, '[') + std::string(depth, ']') + "}";
}

// The defaults make a missing field fail the check: without "ok" the answer counts as accepted,
// and without "error" there is no text to find the mention in.
void expectRefused(const json& answer, const std::string& mentions, const std::string& what) {
    EXPECT_FALSE(answer.value("ok", true)) << what << ": " << answer.dump();
    EXPECT_NE(answer.value("error", "").find(mentions), std::string::npos)
        << what << ": " << answer.dump();
}

TEST(HostileDriver, DeeplyNestedLinesAreRefusedAndTheGameAnswersOn) {
    DriverKit game;
    game.ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 1}});
    // Deep enough to exhaust the stack when copied, in any build.
    expectRefused(game.askLine(deepSet(200'000)), "nested deeper", "a deep value");
    // These braces are never closed, so the line is also bad JSON. Expecting the nesting message
    // means the depth has to be noticed before the missing end.
    expectRefused(game.askLine(std::string(300'000, '{')), "nested deeper", "an open line");
    // Three levels may still be refused for not suiting the field; the test only rules out nesting
    // as the reason.
    const json shallow = game.askLine(deepSet(3));
    EXPECT_EQ(shallow.value("error", "").find("nested"), std::string::npos) << shallow.dump();
    EXPECT_TRUE(game.ask({{"cmd", "scene"}}).value("ok", false));
}

TEST(HostileDriver, NumbersOutsideAFieldsRangeAreRefusedAndLeaveIt) {
    DriverKit game;
    game.ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 1}});
    const json field = {{"path", "Economy_Handler"}, {"component", "Economy_Handler"}};
    auto set = [&](const char* name, json value) {
        json c = field;
        c["cmd"] = "set";
        c["field"] = name;
        c["value"] = value;
        return game.ask(c);
    };
    // The lambda returns a copy, so the value outlives the temporary answer it is taken from.
    auto get = [&](const char* name) {
        json c = field;
        c["cmd"] = "get";
        c["field"] = name;
        return game.ask(c)["value"];
    };
    // Both fields are read before the bad sets, to be compared afterwards.
    const json time = get("T1LevelTime"), rewards = get("XpCoinReward");
    // The cases sit just past the int limits as well as far beyond: 2147483648 is INT_MAX + 1,
    // -2147483649 is INT_MIN - 1, and 4294967296 is 2^32, whose low 32 bits are 0 and would look
    // like a valid value if cut. In the array only the second element is bad, so the list must
    // stay whole and not take the leading 1.
    struct Case {
        const char* field;
        json value;
    } cases[] = {
        {"T1LevelTime", 1e300},         {"T1LevelTime", -1e308},
        {"T1LevelTime", 2147483648.0},  {"T1LevelTime", 4294967296LL},
        {"T1LevelTime", -2147483649LL}, {"XpCoinReward", json::array({1, 1e300})},
    };
    for (const auto& c : cases)
        expectRefused(set(c.field, c.value), "out of range", c.value.dump());
    EXPECT_EQ(get("T1LevelTime"), time);
    EXPECT_EQ(get("XpCoinReward"), rewards);
    // The fraction is dropped, not rounded: 12.7 is stored as 12.
    EXPECT_TRUE(set("T1LevelTime", 12.7).value("ok", false)) << "a fraction inside the range";
    EXPECT_EQ(get("T1LevelTime"), 12);

    for (json v : {json(1e300), json(-1e308), json(3e9)})
        expectRefused(
            game.ask(
                {{"cmd", "static"}, {"name", "UpdateUIManager.CurrentLevelNumber"}, {"value", v}}),
            "out of range", "static " + v.dump());
    // 1e300 is a valid double but far above the largest float, about 3.4e38.
    expectRefused(
        game.ask({{"cmd", "pref_set"}, {"key", "f"}, {"type", "float"}, {"value", 1e300}}),
        "does not fit", "a float pref");
}

TEST(HostileDriver, StepsAreBoundedByFrameTimeAndFrameCount) {
    // 1e-50 is above zero as a double but becomes 0 as a float, and nan compares false with any
    // lower or upper bound, so a plain range test can miss either.
    for (const char* dt : {"1e-50", "0.000001", "0", "2", "nan", "inf"}) {
        const char* argv[] = {"counter-rush", "--headless", "--dt", dt};
        EXPECT_NE(app::parseOptions(4, argv).error, "") << "--dt " << dt;
    }
    DriverKit game({"--dt", "0.001"});
    // At 1 ms a frame, 86400 seconds would be 86.4 million frames, so a step given in seconds is
    // bounded by the frames it needs.
    expectRefused(game.ask({{"cmd", "step"}, {"seconds", 86400}}), "at most",
                  "a day of 1 ms frames");
    expectRefused(game.ask({{"cmd", "step"}, {"frames", 5'000'000}}), "between",
                  "five million frames");
    // Two seconds are 2000 frames here. The time reads 2.0 only if the refused steps above moved
    // nothing; the tolerance takes up rounding summed over the frames.
    const json moved = game.ask({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_TRUE(moved.value("ok", false)) << moved.dump();
    EXPECT_NEAR(moved.value("time", 0.0), 2.0, 1e-3);
}

TEST(HostileDriver, AMissingIntPrefReadsAsTheGamesDefault) {
    DriverKit game;
    const json locking = game.ask({{"cmd", "pref_get"}, {"key", "Level_Locking"}});
    // The default comes back as the value although the key is reported as not existing, so reading
    // it does not store it.
    EXPECT_EQ(locking["value"], 1) << locking.dump();
    EXPECT_EQ(locking["exists"], false);
    EXPECT_EQ(game.ask({{"cmd", "pref_get"}, {"key", "NoSuchKey"}})["value"], 0);
}

TEST(HostileDriver, LoadingAnySceneAfterALostLevelRestoresGameTime) {
    DriverKit game;
    for (const char* scene : {"FoodTruck", "MainScene", "WorldScene"}) {
        ASSERT_TRUE(
            game.ask({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 2}}).value("ok", false));
        // No customer served: the countdown runs out and the level is lost.
        game.ask({{"cmd", "step"}, {"seconds", 200}});
        // This guards the test itself: unless time has really stopped, the check after the load
        // would prove nothing.
        ASSERT_EQ(game.engine().clock().timeScale, 0) << "the lost panel stops time";
        ASSERT_TRUE(game.ask({{"cmd", "load"}, {"scene", scene}}).value("ok", false)) << scene;
        const double before = game.engine().clock().time;
        game.ask({{"cmd", "step"}, {"seconds", 1}});
        // Were the zero time scale to survive the load, the difference would be 0 and not 1.
        EXPECT_NEAR(game.engine().clock().time - before, 1.0, 1e-3) << "time moves in " << scene;
    }
}

// The clock command from a device far in the future, and a flood of moves a century at a
// time: the reading stops at the last second of 9999 and comes back down from there.
TEST(HostileDriver, TheClockStopsAtTheEndsOfItsSpan) {
    DriverKit game;
    auto& device = dynamic_cast<eng::FakeDevice&>(game.engine().device());
    const std::string last = std::to_string(eng::kLatestMillis);
    // tm_year counts from 1900, so the calendar year of this date does not fit an int.
    device.now.tm_year = INT_MAX;
    json read = game.ask({{"cmd", "clock"}});
    EXPECT_EQ(read.value("millis", ""), last) << read.dump();
    device.now = eng::localTimeAt(0);
    // At a century a move, 120 moves cover 12000 years, more than the whole span, so the reading
    // must meet its end on the way up and again on the way down.
    for (int i = 0; i < 120; ++i)
        read = game.ask({{"cmd", "clock"}, {"advance", app::kMaxClockMove}});
    // The device's clock counts whole seconds.
    EXPECT_EQ(read.value("millis", ""), std::to_string(eng::kLatestMillis - 999)) << read.dump();
    EXPECT_EQ(read.value("local", ""), "9999-12-31 23:59:59");
    for (int i = 0; i < 120; ++i)
        read = game.ask({{"cmd", "clock"}, {"advance", -app::kMaxClockMove}});
    // Millis count from the start of year 1, so 0 is the earliest reading and goes with the local
    // date below.
    EXPECT_EQ(read.value("millis", ""), "0") << read.dump();
    EXPECT_EQ(read.value("local", ""), "1-01-01 00:00:00");
}

}  // namespace
