// The balance goal over the first five levels of each restaurant, played by the bot through the
// real screens of the shipped game: a new player wins each within three attempts with the
// upgrades its own campaign affords. Whole campaigns of both skills run by `counter-rush-bot
// balance` (the test BalanceGoal.EveryLevelOfTheShippedFile).
#include <gtest/gtest.h>

#include "tools/bot/Campaign.h"
#include "tools/bot/GameLink.h"

namespace {

constexpr int kSlice = 5;

bot::CampaignResult campaign(const bot::Skill& skill, bool secondOnly) {
    bot::LinkOptions link;
    link.dataDir = COUNTER_RUSH_DATA_DIR;
    bot::GameLink game(link);
    bot::CampaignOptions options;
    options.levels = kSlice;
    options.secondOnly = secondOnly;
    return bot::Campaign(game, skill, options).run();
}

class BalanceSlice : public ::testing::TestWithParam<bool> {};

TEST_P(BalanceSlice, ANewPlayerWinsEveryLevelWithinThreeAttempts) {
    const bool second = GetParam();
    bot::CampaignResult result = campaign(bot::newPlayer(), second);
    std::vector<int> expected, played;
    for (int level = 1; level <= kSlice; ++level) expected.push_back(level);
    for (const bot::LevelRow& row : result.rows) {
        played.push_back(row.level);
        EXPECT_EQ(row.restaurant, second ? 2 : 1);
        EXPECT_TRUE(row.won) << "level " << row.level << ": " << row.coins << " of " << row.target;
        EXPECT_LE(row.attempts, 3) << "level " << row.level;
    }
    EXPECT_EQ(played, expected);
    for (const std::string& line : result.log)
        EXPECT_EQ(line.rfind("stopped", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Restaurants, BalanceSlice, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Second" : "First"; });

// The bot reads the result as the player does; the level select's stars agree with the panel.
TEST(BalanceSliceTidy, ATidyPlayerWinsTheFirstLevelsAtTheFirstTry) {
    bot::CampaignResult result = campaign(bot::tidyPlayer(), false);
    ASSERT_EQ(result.rows.size(), size_t(kSlice));
    for (const bot::LevelRow& row : result.rows) {
        EXPECT_TRUE(row.won) << "level " << row.level;
        EXPECT_EQ(row.attempts, 1) << "level " << row.level;
        EXPECT_GE(row.stars, 1) << "level " << row.level;
        if (row.level <= 3) {
            EXPECT_EQ(row.stars, 3) << "the first levels always give three stars";
        }
    }
}

}  // namespace
