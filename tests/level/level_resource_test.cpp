// A level file that is missing or broken: no crash, one log line naming the resource, the level
// and the key, a message for the player with the way back, and the stored progress untouched.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "LevelTestKit.h"

namespace leveltest {
namespace {

// A level with nothing wrong in it, so that the cases using it fail on the level number alone.
const char* const kLevel =
    R"({"Time": 60, "Customer Time": 30, "Coins": 10, "Customers": [["T1_C1"]]})";

// Builds a whole resource around one level: an empty list at index 0, then the same single level
// for restaurants 1 and 2. Level 1 therefore exists in both, while 0 and 2 fall outside the list.
std::string file(const std::string& level) {
    return "[[], [" + level + "], [" + level + "]]";
}

struct Case {
    const char* what;
    std::optional<std::string> content;  // nullopt: the resource is missing
    int level;
    // A name in brackets stands for a failure above any single key: the whole resource, the
    // restaurant's list or the level's entry.
    const char* key;  // named in the log line
};

// Several entries also have an empty guest list beside a target of 1, which is a fault of its own,
// as "no guests for a target" shows. They still expect "Time", "Customer Time" or "Coins", so
// those must be reported ahead of "Customers". Limits are tried just outside where it matters:
// 3601 is one second past an hour, and 3000000000 is above the largest int, 2147483647.
std::vector<Case> brokenFiles() {
    return {
        {"missing", std::nullopt, 1, "(whole resource)"},
        {"not JSON", std::string("[[], [{\"Time\": 60,"), 1, "(whole resource)"},
        {"root not a list", std::string(R"({"levels": []})"), 1, "(restaurant)"},
        {"missing key", file(R"({"Time": 60, "Customer Time": 30, "Customers": []})"), 1, "Coins"},
        {"wrong type", file(R"({"Time": "60", "Customer Time": 30, "Coins": 1, "Customers": []})"),
         1, "Time"},
        {"customers not lists",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": ["T1_C1"]})"), 1,
         "Customers"},
        {"order not text",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": [[7]]})"), 1,
         "Customers"},
        {"number beyond an int",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 3000000000, "Customers": []})"), 1,
         "Coins"},
        {"a countdown below zero",
         file(R"({"Time": -5, "Customer Time": 30, "Coins": 1, "Customers": []})"), 1, "Time"},
        {"a countdown past an hour",
         file(R"({"Time": 3601, "Customer Time": 30, "Coins": 1, "Customers": []})"), 1, "Time"},
        {"patience below zero",
         file(R"({"Time": 60, "Customer Time": -1, "Coins": 1, "Customers": []})"), 1,
         "Customer Time"},
        {"the lowest int as target",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": -2147483648, "Customers": []})"), 1,
         "Coins"},
        {"a target past any level",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 2000000, "Customers": []})"), 1,
         "Coins"},
        {"nested a hundred thousand deep",
         "[[], [" + std::string(100'000, '[') + std::string(100'000, ']') + "]]", 1,
         "(whole resource)"},
        {"an order the menu does not know",
         file(
             R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": [["T1_C1"], ["T9_Z9"]]})"),
         1, "Customers"},
        {"a made-up order",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": [["bogus"]]})"), 1,
         "Customers"},
        {"an empty order",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": [[""]]})"), 1,
         "Customers"},
        {"a guest who orders nothing",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 1, "Customers": [["T1_C1"], []]})"), 1,
         "Customers"},
        {"no guests for a target",
         file(R"({"Time": 60, "Customer Time": 30, "Coins": 5, "Customers": []})"), 1, "Customers"},
        {"level past the end", file(kLevel), 2, "(level)"},
        {"level zero", file(kLevel), 0, "(level)"},
    };
}

// Every stored value a returning player might have, to see that nothing moves.
void returningPlayer(eng::Engine& e) {
    // The values are all nonzero, so a reset to zero would show up in the comparison.
    e.store().setInt("totalCoins", 77);
    e.store().setInt("Level_Locking", 5);
    e.store().setInt("Level_Rating1", 2);
    e.store().setInt("subXP", 13);
}

// Every progress key as stored (absent keys as such), ratings and goal counters included.
std::map<std::string, std::optional<int>> progress(eng::Engine& e) {
    std::vector<std::string> keys{"Good Day!", "Tips Collector", "Cann't Do without Coffee"};
    for (const auto& row : Preferences::intKeys()) keys.push_back(row.key);
    // The range is far wider than the levels the cases load, so a write to some other level's keys
    // is noticed too.
    for (int n = 0; n <= 41; ++n)
        for (const std::string& key : Preferences::levelKeys(n)) keys.push_back(key);
    std::map<std::string, std::optional<int>> out;
    // An absent key is kept apart from a stored 0, so a key newly written with 0 still counts as a
    // change.
    for (const auto& k : keys)
        out[k] = e.store().hasKey(k) ? std::optional<int>(e.store().getInt(k, 0)) : std::nullopt;
    return out;
}

TEST(LevelResource, ABrokenLevelShowsAMessageLogsOnceAndLeavesProgressAlone) {
    for (const auto& c : brokenFiles()) {
        LevelOptions o;
        o.level = c.level;
        // emplace sets levelFile even when the content is nullopt, which keeps "the resource is
        // missing" distinct from leaving the option unset.
        o.levelFile.emplace(c.content);
        o.beforeLoad = returningPlayer;
        // Capturing starts before the run is built, so that lines logged while the level loads are
        // included. Google Test allows one stderr capture at a time, so each pass must end its own
        // before the next begins.
        testing::internal::CaptureStderr();
        LevelRun run(std::move(o));
        // What the level hand-over stored (the restaurant's unlocks) is the baseline.
        const auto before = progress(run.engine());
        // Half a minute of game time gives a repeated log line, a late guest or a stray save the
        // chance to show.
        run.step(30);
        std::string log = testing::internal::GetCapturedStderr();

        std::istringstream lines(log);
        int mentions = 0;
        std::string line, named;
        // Keeps the last matching line; once the count is known to be 1, it is the only one.
        while (std::getline(lines, line))
            if (line.find("JasonTesting") != std::string::npos) ++mentions, named = line;
        EXPECT_EQ(mentions, 1) << c.what << "\n" << log;
        EXPECT_NE(named.find("level " + std::to_string(c.level)), std::string::npos) << named;
        EXPECT_NE(named.find(std::string("\"") + c.key + "\""), std::string::npos) << named;

        EXPECT_TRUE(run.message().showing()) << c.what;
        EXPECT_FALSE(run.table().levelLoaded) << c.what;
        EXPECT_EQ(run.table().Customer_Counter, 0) << c.what;
        EXPECT_FALSE(run.target().TargetPannel->activeSelf()) << c.what;
        EXPECT_FALSE(run.kitchenProbe().isActiveAndEnabled())
            << "the kitchen is put away " << c.what;

        // Leaving comes after the checks on the table, target and kitchen, because the tap takes
        // the player out of the scene they belong to.
        run.tap("Panels/LevelMessage/MessagePanel/BackButton");
        run.frames(2);
        EXPECT_NE(run.world().activeSceneName(), "FoodTruck") << "the way back " << c.what;
        // Taken after the way back, so anything saved on leaving the level is compared as well.
        const auto after = progress(run.engine());
        for (const auto& [key, value] : before)
            EXPECT_EQ(after.at(key), value) << c.what << ": " << key << " changed";
        // The baseline was read after loading, so it can't reveal progress lost during the load
        // itself. These two compare with what returningPlayer stored, and the default of -1
        // exposes a key that has vanished.
        EXPECT_EQ(run.engine().store().getInt("totalCoins", -1), 77) << c.what;
        EXPECT_EQ(run.engine().store().getInt("Level_Rating1", -1), 2) << c.what;
    }
}

TEST(LevelResource, TheShippedLevelsAllRead) {
    // The run is there to bring up the scene, whose Economy_Handler instance is then asked for the
    // levels of both restaurants.
    LevelRun run("FoodTruck", 1);
    Economy_Handler& catalogue = *Economy_Handler::instance.get();
    for (int table = 1; table <= 2; ++table) {
        // Without this an empty catalogue would skip the inner loop and pass unchecked.
        ASSERT_GT(catalogue.levelCount(table), 0);
        for (int n = 1; n <= catalogue.levelCount(table); ++n) {
            // Declared afresh for each level, so a failure prints that level's own problem.
            std::string problem;
            EXPECT_TRUE(catalogue.CustomerIds_Setter(table, n, &problem)) << problem;
        }
    }
}

}  // namespace
}  // namespace leveltest
