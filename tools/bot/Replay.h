#pragma once
// Replays of bot runs: every input the game received (presses, releases, steps, the clock,
// store writes) with the frame it came at, after a header naming what it was recorded
// against, and a mark with the store where each level attempt begins. Played back, the same
// inputs at the same frames give the same game, level by level.
#include <nlohmann/json.hpp>
#include <string>

namespace bot {

// Plays a replay file back; prints whether it reached the same store at every mark and at the
// end, or the first place it parted. Exit code: 0 same, 1 different, 2 refused or unreadable.
int playReplay(const std::string& file, const std::string& dataDir);

}  // namespace bot
