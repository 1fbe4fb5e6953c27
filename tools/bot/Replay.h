#pragma once
// Replays of bot runs: every input the game received (presses, releases, steps, the clock,
// store writes) with the frame it came at, after a header naming what it was recorded
// against. Played back, the same inputs at the same frames give the same game.
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace bot {

// What a replay must match to be played back: the game's version and its level file.
nlohmann::json replayHeader(const std::string& dataDir, uint64_t seed, float dt);
// Empty when the replay may play here; otherwise why not, in words for the player.
std::string replayMismatch(const nlohmann::json& header, const std::string& dataDir);
// The store contents a run ends with, the outcome a replay is compared by.
class GameLink;
nlohmann::json storeSummary(GameLink& game);

// Plays a replay file back; prints whether it reached the same store. Exit code: 0 same, 1
// different, 2 refused or unreadable.
int playReplay(const std::string& file, const std::string& dataDir);

}  // namespace bot
