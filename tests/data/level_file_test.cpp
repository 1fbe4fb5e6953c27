// Checks the shipped level file against the design rules that come with it, so a hand edit or a
// generator change that breaks a level is caught before anyone plays it.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using nlohmann::json;

json readJson(const std::string& name) {
    std::ifstream in(std::string(COUNTER_RUSH_DATA_DIR) + "/" + name);
    // A file that can't be opened and one that doesn't parse end in the same discarded state,
    // because the last argument of parse turns its exceptions off. Callers need only test
    // is_discarded().
    if (!in) return json::value_t::discarded;
    return json::parse(in, nullptr, false);
}

std::string where(int table, int level) {
    return "restaurant " + std::to_string(table) + " level " + std::to_string(level);
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    // Each fault starts on a new line, so a test that collects its faults reports them all in one
    // run instead of stopping at the first.
    for (const auto& line : lines) out << "\n  " << line;
    return out.str();
}

class LevelFileTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so both files are parsed a single time and shared by the
    // tests below.
    static void SetUpTestSuite() {
        levels_ = readJson("JasonTesting.json");
        rules_ = readJson("level-rules.json");
    }

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use both
        // documents without checking that they loaded.
        ASSERT_FALSE(levels_.is_discarded()) << "JasonTesting.json is missing or not JSON";
        ASSERT_FALSE(rules_.is_discarded()) << "level-rules.json is missing or not JSON";
    }

    // The rules key restaurants by the strings "1" and "2", whereas the level file uses the table
    // number as an array index.
    static const json& menu(int table) { return rules_["restaurants"][std::to_string(table)]; }

    // Visits every level of both restaurants with its table and 1-based number.
    static void forEachLevel(const std::function<void(int, int, const json&)>& visit) {
        for (int table = 1; table <= 2; ++table) {
            // Tables count from 1 and match the array index directly, as element 0 is unused;
            // levels are numbered from 1 but stored from 0, hence n - 1 below.
            const json& levels = levels_.at(table);
            for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
                visit(table, n, levels.at(n - 1));
            }
        }
    }

    // One copy serves the suite, so a test that changed either document would affect those that
    // run after it.
    static inline json levels_;
    static inline json rules_;
};

TEST_F(LevelFileTest, HoldsTheLevelsOfBothRestaurantsInTheReadersShape) {
    ASSERT_TRUE(levels_.is_array());
    // Fatal, because the loop below indexes elements 1 and 2.
    ASSERT_EQ(levels_.size(), 3u) << "element 0 unused, then one table per restaurant";
    const auto count = rules_.at("level_count").get<std::size_t>();
    std::vector<std::string> faults;
    for (int table = 1; table <= 2; ++table) {
        const json& levels = levels_[table];
        if (!levels.is_array() || levels.size() != count) {
            faults.push_back("restaurant " + std::to_string(table) + " does not hold " +
                             std::to_string(count) + " levels");
            // The loop over levels runs to the expected count, so a shorter array must not reach
            // it.
            continue;
        }
        for (int n = 1; n <= static_cast<int>(count); ++n) {
            const json& level = levels[n - 1];
            if (!level.is_object()) {
                faults.push_back(where(table, n) + " is not an object");
                continue;
            }
            for (const char* key : {"Time", "Customer Time", "Coins"}) {
                // contains() comes first because operator[] on a const json must not be given an
                // absent key.
                if (!level.contains(key) || !level[key].is_number_integer()) {
                    faults.push_back(where(table, n) + ": \"" + key + "\" is not an integer");
                }
            }
            const json* customers = level.contains("Customers") ? &level["Customers"] : nullptr;
            if (!customers || !customers->is_array() || customers->empty()) {
                faults.push_back(where(table, n) + ": \"Customers\" is not a list of guests");
                continue;
            }
            for (const json& guest : *customers) {
                bool strings = guest.is_array();
                // A guest that is not an array starts as false, and the && then keeps it false
                // without looking at its contents. An empty array passes here; the number of
                // orders is checked in the next test.
                for (const json& order : guest) strings = strings && order.is_string();
                if (!strings) faults.push_back(where(table, n) + ": a guest is not a list of ids");
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(LevelFileTest, EveryGuestOrdersOneToThreeDishesOfItsRestaurantAlreadyUnlocked) {
    // rules_ is not const, so operator[] yields null for an absent key, and turning that null into
    // an int throws, which gtest reports as a failure.
    const int fewest = rules_["orders_per_customer"]["min"];
    const int most = rules_["orders_per_customer"]["max"];
    std::vector<std::string> faults;
    forEachLevel([&](int table, int n, const json& level) {
        const json& orders = menu(table).at("orders");
        const std::string prefix = "T" + std::to_string(table) + "_";
        for (const json& guest : level.at("Customers")) {
            const int count = static_cast<int>(guest.size());
            if (count < fewest || count > most) {
                faults.push_back(where(table, n) + ": a guest orders " + std::to_string(count));
            }
            for (const json& order : guest) {
                const auto id = order.get<std::string>();
                // rfind with position 0 can match only at the start, so this is a prefix test:
                // T1_A1 in restaurant 2 is a fault because it doesn't begin with T2_.
                if (id.rfind(prefix, 0) != 0 || !orders.contains(id)) {
                    faults.push_back(where(table, n) + ": " + id + " is not on its menu");
                } else if (orders[id]["from_level"].get<int>() > n) {
                    faults.push_back(where(table, n) + ": " + id + " is still locked");
                }
            }
        }
    });
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(LevelFileTest, TargetIsReachableAtDefaultPricesAndTheClockIsRunning) {
    std::vector<std::string> faults;
    forEachLevel([&](int table, int n, const json& level) {
        const json& orders = menu(table).at("orders");
        // The sum the level pays if every order is served at its listed price. Orders worth 5, 5
        // and 8 give 18, so a target of 18 passes and 19 is a fault. Ids not on the menu add
        // nothing.
        int most = 0;
        for (const json& guest : level.at("Customers")) {
            for (const json& order : guest) {
                const auto id = order.get<std::string>();
                if (orders.contains(id)) most += orders[id]["price"].get<int>();
            }
        }
        const int target = level.at("Coins");
        if (target <= 0 || target > most) {
            faults.push_back(where(table, n) + ": target " + std::to_string(target) +
                             " with orders worth " + std::to_string(most));
        }
        if (level.at("Time").get<int>() <= 0 || level.at("Customer Time").get<int>() <= 0) {
            faults.push_back(where(table, n) + ": countdown or patience not positive");
        }
    });
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(LevelFileTest, TutorialLevelsAskForTheDishTheyTeach) {
    for (int table = 1; table <= 2; ++table) {
        const json& lesson = menu(table).at("tutorial");
        const json& first = levels_.at(table).at(0).at("Customers");
        const json& taught = lesson.at("level_1_only");
        for (const json& guest : first) {
            for (const json& order : guest) {
                // Every order of every guest in level 1 must be in the taught list; the list may
                // hold dishes the level doesn't use.
                EXPECT_TRUE(std::find(taught.begin(), taught.end(), order) != taught.end())
                    << where(table, 1) << " orders " << order;
            }
        }
        const json& fourth = levels_.at(table).at(3).at("Customers");
        // Fatal, since fourth[0] needs a guest to exist; a failure for restaurant 1 therefore also
        // ends the check of restaurant 2.
        ASSERT_FALSE(fourth.empty()) << where(table, 4);
        // Compares the whole guest with a one-element array, so the first guest must order the
        // taught dish and nothing else. The later guests of level 4 are free.
        EXPECT_EQ(fourth[0], json::array({lesson["level_4_first"]})) << where(table, 4);
    }
}

TEST_F(LevelFileTest, NeighbouringLevelsDifferInCountdownTargetOrGuests) {
    std::vector<std::string> faults;
    for (int table = 1; table <= 2; ++table) {
        const json& levels = levels_.at(table);
        // Only the number of guests counts, not what they order: two levels with equal Time, equal
        // Coins and five guests each are alike even if the dishes or the Customer Time differ.
        auto shape = [](const json& level) {
            return std::make_tuple(level.at("Time").get<int>(), level.at("Coins").get<int>(),
                                   level.at("Customers").size());
        };
        // Starts at 1 so that n - 1 is a valid index, and an empty list is never entered. Index n
        // - 1 holds level n in 1-based counting, so the message names the earlier of the pair.
        for (size_t n = 1; n < levels.size(); ++n) {
            if (shape(levels[n - 1]) == shape(levels[n]))
                faults.push_back(where(table, static_cast<int>(n)) + " and the next are alike");
        }
    }
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

}  // namespace
