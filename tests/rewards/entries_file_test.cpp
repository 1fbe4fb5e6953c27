// The entries file of the achievements panel: the shipped set is whole and reachable, and a
// broken file names itself and its entry while the game still runs with what could be read.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"
#include "rewards/EntryCatalogue.h"
#include "tests/rewards/RewardsTestKit.h"

namespace rewardstest {
namespace {

// The highest progress each moving goal can be sure to reach: its bound plus the smallest
// step past it, or the most its source can hold (upgrade levels end at 2).
const std::map<std::string, float> kReach = {
    {"Out of Coins", 1},
    {"Good Day!", 1},
    {"Customers Satisfaction", 1200},
    {"Tips Collector", 10000},
    {"Food on Fire", 90},
    {"Rewarded Chef", 2500},
    {"Cann't Do without Coffee", 1e9f},
    {"Recognized Chef", 12},
    {"Professional Cook", 22},
    {"Top Chef", 22},
    {"Rich In Coins", 18000},
    {"Be a Millionaire", 1000000},
    {"Finest Burger Bread", 2},
    {"Next Best Thing", 2},
    {"Pick one", 1},
    {"Give it your best", 4},
    {"Next Best Thing!", 2},
    {"Pick one!", 1},
    {"Give it your best!", 4},
};

TEST(EntriesFile, TheShippedSetCoversEveryMovingGoalWithReachableTargets) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine e(std::move(config));
    const rewards::EntryCatalogue catalogue = rewards::loadEntryCatalogue();
    EXPECT_TRUE(catalogue.problems.empty()) << catalogue.problems.front();
    std::set<std::string> named;
    int playTime = 0;
    int perTab[2] = {0, 0};
    for (const rewards::EntrySpec& entry : catalogue.entries) {
        SCOPED_TRACE(entry.name);
        named.insert(entry.name);
        ++perTab[static_cast<int>(entry.tab)];
        EXPECT_FALSE(entry.description.empty());
        EXPECT_GT(entry.coins + entry.gems, 0) << "every goal pays something";
        if (entry.playTime) {
            ++playTime;
            EXPECT_EQ(entry.target, 3600);
            continue;
        }
        ASSERT_TRUE(kReach.count(entry.name)) << "a goal that never moves";
        EXPECT_LE(entry.target, kReach.at(entry.name));
    }
    EXPECT_EQ(playTime, 1);
    EXPECT_GT(perTab[0], 0);
    EXPECT_GT(perTab[1], 0);
    for (const auto& [goal, reach] : kReach) EXPECT_TRUE(named.count(goal)) << goal;
}

// One broken file and its expected outcome. No file at all stands for a missing one, and entries
// is the number that must still be loaded.
struct BrokenCase {
    const char* label;
    std::optional<std::string> file;
    size_t entries;
    const char* problem;  // part of the one line reported
};

TEST(EntriesFile, ABrokenFileNamesItselfAndTheEntryAndThePanelStillOpens) {
    const std::string good =
        R"({"tab": "missions", "name": "Good Day!", "description": "Serve", "target": 1, "coins": 5, "gems": 1})";
    const BrokenCase cases[] = {
        {"missing", std::nullopt, 0, "achievements.json: missing"},
        {"not JSON", "{\"entries\": [", 0, "achievements.json: not valid JSON"},
        {"no list", "{\"entries\": 5}", 0, "expected {\"entries\": [...]}"},
        {"a bad target",
         entriesFile(
             R"({"tab": "achievements", "name": "Tips Collector", "description": "x", "target": "ten", "coins": 5, "gems": 1}, )" +
             good),
         1, "entry 1 (\"Tips Collector\"): \"target\" must be a number above 0"},
        {"a bad tab",
         entriesFile(
             good +
             R"(, {"tab": "daily", "name": "Pick one", "description": "x", "target": 1, "coins": 5, "gems": 1})"),
         1, "entry 2 (\"Pick one\"): \"tab\""},
        {"a negative reward",
         entriesFile(
             good +
             R"(, {"tab": "missions", "name": "Pick one", "description": "x", "target": 1, "coins": -5, "gems": 1})"),
         1, "entry 2 (\"Pick one\"): \"coins\""},
        {"a name twice", entriesFile(good + ", " + good), 1,
         "entry 2 (\"Good Day!\"): the name is used"},
        {"not an object", entriesFile(good + ", 7"), 1, "entry 2: is not an object"},
        {"an untracked name",
         entriesFile(
             R"({"tab": "missions", "name": "Prefect Cook", "description": "x", "target": 1, "coins": 5, "gems": 1}, )" +
             good),
         1, "entry 1 (\"Prefect Cook\"): no goal of that name is tracked; the entry is left out"},
        // The coin balance is in the store under this name, but it is no goal.
        {"a store key that is no goal",
         entriesFile(
             R"({"tab": "missions", "name": "totalCoins", "description": "x", "target": 1, "coins": 5, "gems": 1})"),
         0, "entry 1 (\"totalCoins\"): no goal of that name is tracked; the entry is left out"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.label);
        Options o;
        o.entries = c.file;
        testing::internal::CaptureStderr();
        std::unique_ptr<PanelRun> run;
        if (c.file) {
            run = std::make_unique<PanelRun>(std::move(o));
        } else {
            // The override stands for a present file; a missing one is the real data folder
            // without it.
            eng::EngineConfig config;
            config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
            config.dataDir = "/nonexistent-counter-rush-data";
            eng::Engine e(std::move(config));
            const rewards::EntryCatalogue catalogue = rewards::loadEntryCatalogue();
            const std::string err = testing::internal::GetCapturedStderr();
            EXPECT_EQ(catalogue.entries.size(), 0u);
            EXPECT_NE(err.find(c.problem), std::string::npos) << err;
            continue;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.problem), std::string::npos) << err;
        EXPECT_NE(err.find("achievements.json"), std::string::npos) << err;
        EXPECT_EQ(run->manager().achivemnets.size(), c.entries);
        run->openPanel();
        run->openTab("Missions");
        EXPECT_EQ(run->manager().shownTab(), 1);
        const bool notice = run->at(std::string(kPanel) + "/MissionsPage/Notice") != nullptr;
        EXPECT_EQ(notice, c.entries == 0);
    }
}

}  // namespace
}  // namespace rewardstest
