// Relaxed mode as the bot meets it: the first level and the tenth of each restaurant, played
// from the kitchen by a new player and by one far slower than any of the population. With no
// countdown and guests who wait, both serve every guest and win; the slow one, in the normal
// mode, does not serve them all at the tenth level.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tools/bot/GameLink.h"
#include "tools/bot/KitchenBot.h"
#include "tools/bot/Skill.h"

namespace {

bot::Skill slowPlayer() {
    bot::Skill s = bot::newPlayer();
    s.name = "slow";
    s.reaction = 2.5;
    s.perTap = 2.5;
    return s;
}

struct Played {
    bot::LevelResult result;
    int unlocked = 0;    // the restaurant's highest open level afterwards
    int stars = 0;       // kept for the level
    bool badge = false;  // the result shows the relaxed badge
};

// A player who has come this far, as the bot's `level` command sets it up.
Played playLevel(int restaurant, int level, const bot::Skill& skill, bool relaxed) {
    bot::LinkOptions link;
    link.dataDir = COUNTER_RUSH_DATA_DIR;
    bot::GameLink game(link);
    game.must({{"cmd", "pref_set"},
               {"key", restaurant == 1 ? "Level_Locking" : "t2Level_Locking"},
               {"value", level}});
    game.must({{"cmd", "pref_set"}, {"key", "relaxedMode"}, {"value", relaxed ? 1 : 0}});
    game.must({{"cmd", "load"},
               {"scene", restaurant == 1 ? "FoodTruck" : "Table2New"},
               {"level", level}});
    bot::KitchenBot player(game, skill);
    Played p;
    p.result = player.play(restaurant, link.seed);
    p.unlocked = game.must({{"cmd", "pref_get"},
                            {"key", restaurant == 1 ? "Level_Locking" : "t2Level_Locking"},
                            {"type", "int"}})
                     .value("value", 0);
    p.stars = game.must({{"cmd", "pref_get"},
                         {"key", (restaurant == 1 ? "Level_Rating" : "t2Level_Rating") +
                                     std::to_string(level)},
                         {"type", "int"}})
                  .value("value", 0);
    p.badge = !game.must({{"cmd", "find"}, {"name", "RelaxedBadge"}})["paths"].empty();
    return p;
}

class RelaxedLevel : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(RelaxedLevel, NewAndSlowPlayersServeEveryGuestAndWin) {
    const auto [restaurant, level] = GetParam();
    for (const bot::Skill& skill : {bot::newPlayer(), slowPlayer()}) {
        const Played p = playLevel(restaurant, level, skill, true);
        const bot::LevelResult& r = p.result;
        const std::string who = skill.name + " player: ";
        EXPECT_TRUE(r.decided) << who << "no result after " << r.timeUsed << " s";
        EXPECT_TRUE(r.won) << who << r.coins << " of " << r.target;
        EXPECT_EQ(r.served, r.guests) << who << "a guest left";
        EXPECT_GE(r.coins, r.target) << who;
        EXPECT_GE(p.stars, 1) << who << "the stars are kept as usual";
        EXPECT_EQ(p.unlocked, level + 1) << who << "the win opens the next level";
        EXPECT_TRUE(p.badge) << who << "the stars carry the relaxed badge";
    }
}

INSTANTIATE_TEST_SUITE_P(FirstAndTenth, RelaxedLevel,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(1, 10)),
                         [](const auto& info) {
                             return "Restaurant" + std::to_string(std::get<0>(info.param)) +
                                    "Level" + std::to_string(std::get<1>(info.param));
                         });

// What relaxed mode changes: in the normal mode the countdown ends the tenth level before the
// slow player has served everyone.
TEST(RelaxedLevelAgainstNormal, TheSlowPlayerLeavesGuestsUnservedInTheNormalMode) {
    for (int restaurant : {1, 2}) {
        const Played p = playLevel(restaurant, 10, slowPlayer(), false);
        const bot::LevelResult& r = p.result;
        EXPECT_TRUE(r.decided);
        EXPECT_FALSE(p.badge);
        EXPECT_LT(r.served, r.guests) << "restaurant " << restaurant;
        EXPECT_LE(r.timeUsed, r.levelTime + 10) << "the countdown ended it";
    }
}

}  // namespace
