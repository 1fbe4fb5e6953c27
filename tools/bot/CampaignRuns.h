#pragma once
// Several campaigns side by side, each in a process of its own (the game keeps some state for
// the life of a process, and a fresh store should meet a fresh game), and what they found.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"

namespace bot {

struct CampaignRun {
    std::string skill;  // "new" or "tidy"
    uint64_t seed = 1;
    std::string recordFile;  // empty: no replay
};

// Runs every campaign at once; throws when one of them could not run at all.
std::vector<CampaignResult> runCampaigns(const std::vector<CampaignRun>& runs, const LinkOptions& link,
                                         const CampaignOptions& options);

// Where a campaign misses the balance goal, in words: a new player must win every level of both
// restaurants within three attempts, a tidy one must earn three stars on every level.
std::vector<std::string> balanceFaults(const CampaignResult& result, int levels);

// The measurements the level generator reads: per level of the level file in dataDir, its
// guests and what every attempt of every campaign earned against the target it had.
nlohmann::json findings(const std::vector<CampaignResult>& results, const std::string& dataDir);

}  // namespace bot
