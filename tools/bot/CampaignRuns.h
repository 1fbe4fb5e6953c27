#pragma once
// Several campaigns side by side, each in a process of its own (the game keeps some state for
// the life of a process, and a fresh store should meet a fresh game), and what they found.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"

namespace bot {

struct CampaignRun {
    std::string
        skill;  // "new", "middle" or "tidy"; the campaign's player is drawn around it by seed
    uint64_t seed = 1;
    std::string recordFile;  // empty: no replay
};

// The skills every population holds, weakest first.
const std::vector<std::string>& populationSkills();

// The seeds whose campaigns the level generator reads (1 to `count`), and the seeds the balance
// goal is judged on, which it never reads (from 1001 on).
std::vector<uint64_t> tuningSeeds(int count);
std::vector<uint64_t> heldOutSeeds(int count);

// Every skill of the population over the given seeds.
std::vector<CampaignRun> populationRuns(const std::vector<uint64_t>& seeds,
                                        const std::string& replayDir);

// Runs the campaigns, at most `jobs` at once; throws when one of them could not run at all.
std::vector<CampaignResult> runCampaigns(const std::vector<CampaignRun>& runs,
                                         const LinkOptions& link, const CampaignOptions& options,
                                         int jobs);

// The first-try win rate per level the middle player is designed to meet: restaurant -> one
// share (0 to 1) per level, read from the generator's level-rules.json in dataDir.
std::vector<std::vector<double>> designedFirstTry(const std::string& dataDir);

// How a population's campaigns meet the balance goal: every new player wins every level within
// three tries in at least 95 % of campaigns and never loses a level six times; the middle
// player's first-try win rate, taken per episode of the curve, is nowhere more than 10 points
// below the designed one (above it is reported: there the new player's three tries bind the
// target); every tidy player earns three stars on each level by its third try.
struct BalanceJudgement {
    std::vector<std::string> faults;   // empty: the goal is met
    std::vector<std::string> figures;  // what was measured, in words
};
BalanceJudgement judgeBalance(const std::vector<CampaignResult>& results,
                              const std::string& dataDir, int levels);

// Share of the campaigns of a skill that won each level at the first try (tidy: with three
// stars): restaurant (1, 2) -> level -> share; levels no campaign reached hold -1.
std::vector<std::vector<double>> firstTryRates(const std::vector<CampaignResult>& results,
                                               const std::string& skill, int levels);

// The measurements the level generator reads: per level of the level file in dataDir, its
// guests, countdown and patience, and what every attempt of every campaign earned.
nlohmann::json findings(const std::vector<CampaignResult>& results, const std::string& dataDir);

}  // namespace bot
