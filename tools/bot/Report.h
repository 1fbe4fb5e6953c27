#pragma once
// The balance report of campaigns: a Markdown page per skill with SVG plots beside it.
#include <string>

#include "tools/bot/Campaign.h"
#include "tools/bot/CampaignRuns.h"

namespace bot {

// Writes DIR/balance-<skill>.md and its plots DIR/balance-<skill>-*.svg; false with *error set
// when a file cannot be written. `replay` names the campaign's replay file, if one was kept.
bool writeReport(const CampaignResult& result, const std::string& dir, const std::string& replay,
                 std::string* error);

// Writes DIR/balance.md: the balance goal judged on the tuning campaigns (those the level
// generator reads) and on the held-out ones, beside DIR/balance-first-try.svg, each skill's
// first-try win rate per level on the held-out campaigns with the designed curve.
bool writePopulationReport(const std::vector<CampaignResult>& tuned,
                           const std::vector<CampaignResult>& held,
                           const BalanceJudgement& tunedJudged, const BalanceJudgement& heldJudged,
                           const std::string& dataDir, int levels, const std::string& dir,
                           std::string* error);

}  // namespace bot
