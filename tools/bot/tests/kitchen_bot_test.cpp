// The bot in the kitchen when a stray tap has paused the level: it resumes as a player would and
// the level still comes to its result, rather than looking at a kitchen that stands still.
#include <gtest/gtest.h>

#include "tools/bot/GameLink.h"
#include "tools/bot/KitchenBot.h"

namespace {

TEST(KitchenBot, ResumesALevelAStrayTapPaused) {
    bot::LinkOptions link;
    link.dataDir = COUNTER_RUSH_DATA_DIR;
    bot::GameLink game(link);
    game.must({{"cmd", "pref_set"}, {"key", "Level_Locking"}, {"value", 2}});
    game.must({{"cmd", "load"}, {"scene", "FoodTruck"}, {"level", 2}});
    game.step(1);
    game.must({{"cmd", "tap"}, {"path", "HUD/PauseButton"}});
    game.step(1.0 / 30);
    ASSERT_TRUE(game.shown("PausePanel"));
    const double paused = game.time();
    game.step(1);
    ASSERT_EQ(game.time(), paused) << "a paused level's time stands still";

    bot::KitchenBot player(game, bot::newPlayer());
    const bot::LevelResult r = player.play(1, 7);
    EXPECT_TRUE(r.decided);
    EXPECT_FALSE(game.shown("PausePanel"));
    EXPECT_TRUE(r.won) << r.coins << " of " << r.target << " coins";
    EXPECT_EQ(r.served, r.guests) << "a warm-up level's guests are all served once play goes on";
}

}  // namespace
