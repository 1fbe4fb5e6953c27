// Both kitchens' result screens know as many levels as the shipped level file holds.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "LevelTestKit.h"

namespace leveltest {
namespace {

TEST(TotalLevels, BothResultScreensAgreeWithTheLevelFile) {
    std::ifstream in(std::string(COUNTER_RUSH_DATA_DIR) + "/JasonTesting.json");
    auto levels = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(levels.is_array());
    ASSERT_GE(levels.size(), 3u);
    const struct {
        const char* scene;
        size_t table;
    } kitchens[] = {{"FoodTruck", 1}, {"Table2New", 2}};
    for (const auto& k : kitchens) {
        LevelRun run(k.scene, 1);
        EXPECT_EQ(static_cast<size_t>(run.result().totalLevels), levels[k.table].size()) << k.scene;
    }
}

}  // namespace
}  // namespace leveltest
