#pragma once
// The balance report of campaigns: a Markdown page per skill with SVG plots beside it.
#include <string>

#include "tools/bot/Campaign.h"

namespace bot {

// Writes DIR/balance-<skill>.md and its plots DIR/balance-<skill>-*.svg; false with *error set
// when a file cannot be written. `replay` names the campaign's replay file, if one was kept.
bool writeReport(const CampaignResult& result, const std::string& dir, const std::string& replay,
                 std::string* error);

}  // namespace bot
