// The population the balance is judged on: players drawn around each skill by seed, and the
// balance goal over campaigns of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tools/bot/CampaignRuns.h"
#include "tools/bot/Skill.h"

namespace {

TEST(Population, EachSeedIsOnePlayerDrawnAroundItsSkill) {
    const bot::Skill base = bot::newPlayer();
    bool differ = false;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        const bot::Skill p = bot::playerOf(base, seed);
        const bot::Skill again = bot::playerOf(base, seed);
        EXPECT_EQ(p.perTap, again.perTap);
        EXPECT_EQ(p.reaction, again.reaction);
        EXPECT_EQ(p.mistakes, again.mistakes);
        EXPECT_GE(p.perTap, base.perTap * 0.9);
        EXPECT_LE(p.perTap, base.perTap * 1.2);
        EXPECT_GE(p.reaction, base.reaction * 0.7);
        EXPECT_LE(p.reaction, base.reaction * 1.4);
        EXPECT_GE(p.mistakes, base.mistakes * 0.5);
        EXPECT_LE(p.mistakes, base.mistakes * 1.5);
        EXPECT_EQ(p.readsEveryOrder, base.readsEveryOrder);
        // One pair of neighbouring seeds that differ is enough; the last round compares seed 50
        // with 51.
        differ = differ || p.perTap != bot::playerOf(base, seed + 1).perTap;
        EXPECT_EQ(bot::playerOf(bot::tidyPlayer(), seed).mistakes, 0) << "a tidy player makes none";
    }
    EXPECT_TRUE(differ) << "seeds should draw different players";
    // A player who stops to think does so more or less often than the skill's setting.
    bot::Skill hesitant = bot::middlePlayer();
    // With a setting of 0.2, the bounds below are half and one and a half times it: 0.1 and 0.3.
    hesitant.hesitation = 0.2;
    double least = 1, most = 0;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        const double h = bot::playerOf(hesitant, seed).hesitation;
        least = std::min(least, h), most = std::max(most, h);
    }
    EXPECT_GE(least, 0.1);
    EXPECT_LE(most, 0.3);
    // The allowed range is 0.2 wide, so the fifty draws must cover more than half of it.
    EXPECT_GT(most - least, 0.1) << "hesitation should spread across players";
}

// Campaigns of every skill that won every level at the first try with three stars; `change`
// then spoils some of them.
std::vector<bot::CampaignResult> campaigns(
    const std::function<void(bot::CampaignResult&)>& change) {
    std::vector<bot::CampaignResult> out;
    for (const std::string& skill : bot::populationSkills())
        for (uint64_t seed : bot::heldOutSeeds(20)) {
            // Twenty campaigns for each skill, so one campaign is five in a hundred of its skill.
            bot::CampaignResult c;
            c.skill = skill;
            c.seed = seed;
            for (int t : {1, 2})
                for (int n = 1; n <= 40; ++n) {
                    bot::LevelRow r;
                    r.restaurant = t, r.level = n, r.attempts = 1, r.won = true, r.stars = 3,
                    r.firstStars = 3;
                    // Rows go in by restaurant, then by level, 80 to a campaign; row() below finds
                    // them by that order.
                    c.rows.push_back(r);
                }
            change(c);
            out.push_back(c);
        }
    return out;
}

// Restaurant 2, level 12 is index 40 + 11 = 51. This holds only while the rows are complete and in
// order, and the reference is lost if the rows are resized.
bot::LevelRow& row(bot::CampaignResult& c, int restaurant, int level) {
    return c.rows[size_t((restaurant - 1) * 40 + level - 1)];
}

TEST(BalanceGoal, JudgesNewMiddleAndTidyPlayersAsStated) {
    struct Case {
        const char* what;
        std::function<void(bot::CampaignResult&)> change;
        bool met;
    };
    const Case cases[] = {
        {"every level won at the first try", [](bot::CampaignResult&) {}, true},
        {"one new campaign in twenty needs a fourth try",
         [](bot::CampaignResult& c) {
             // One spoilt campaign in twenty is still allowed; the next case spoils seeds 1001 and
             // 1002 and is not.
             if (c.skill == "new" && c.seed == 1001) row(c, 1, 30).attempts = 4;
         },
         true},
        {"two new campaigns in twenty need a fourth try",
         [](bot::CampaignResult& c) {
             if (c.skill == "new" && c.seed <= 1002) row(c, 2, 12).attempts = 4;
         },
         false},
        {"a new player loses a level six times",
         [](bot::CampaignResult& c) {
             // Cutting to 60 rows ends the campaign at restaurant 2, level 20, and that last row
             // becomes the lost level.
             if (c.skill == "new" && c.seed == 1005)
                 c.rows.resize(60), c.rows.back().won = false, c.rows.back().attempts = 6;
         },
         false},
        {"middle players need a second try on every level of an episode",
         [](bot::CampaignResult& c) {
             // All twenty middle campaigns take two tries on levels 4 to 7, though they still win
             // them.
             if (c.skill == "middle")
                 for (int n = 4; n <= 7; ++n) row(c, 1, n).attempts = 2;
         },
         false},
        {"a tidy player keeps two stars on a level",
         [](bot::CampaignResult& c) {
             // firstStars stays 3, so the fault has to come from the stars kept at the end, and a
             // single campaign is enough.
             if (c.skill == "tidy" && c.seed == 1010) row(c, 1, 25).stars = 2;
         },
         false},
    };
    for (const Case& k : cases) {
        // The campaigns are built afresh for each case, so nothing spoilt carries over to the
        // next.
        const bot::BalanceJudgement j =
            bot::judgeBalance(campaigns(k.change), COUNTER_RUSH_DATA_DIR, 40);
        std::string faults;
        for (const std::string& f : j.faults) faults += f + "\n";
        // Only whether there are faults is compared; their text is joined for the failure message.
        EXPECT_EQ(j.faults.empty(), k.met) << k.what << "\n" << faults;
    }
}

}  // namespace
