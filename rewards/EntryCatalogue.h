#pragma once
// The entries of the achievements and missions panel, read from the data file
// data/achievements.json:
//
//   {"entries": [
//     {"tab": "achievements", "name": "Tips Collector", "description": "Collect 5000 tips",
//      "target": 5000, "coins": 1500, "gems": 25},
//     {"tab": "missions", "name": "Play for an hour", "description": "...", "target": 3600,
//      "coins": 400, "gems": 5, "playTime": true},
//     ...]}
//
// "name" is the goal's exact store key (it is shown as the entry's title and marks its claim);
// "playTime" (optional, default false) makes the entry show the seconds played in this run.
// Entries keep the file's order within each tab. A broken entry is left out and described in
// `problems`, naming the file and the entry; the others still load.
#include <string>
#include <vector>

namespace rewards {

enum class Tab { Achievements = 0, Missions = 1 };

struct EntrySpec {
    Tab tab = Tab::Achievements;
    std::string name;
    std::string description;
    float target = 1;
    int coins = 0;
    int gems = 0;
    bool playTime = false;
};

struct EntryCatalogue {
    std::vector<EntrySpec> entries;
    std::vector<std::string> problems;  // one line each, naming the file and the entry
};

inline constexpr const char* kEntriesResource = "achievements";
// No single reward may pay more than this, so a mistyped figure cannot flood the balance.
inline constexpr int kMaxReward = 100000;

// Reads the named text resource; every problem is also written to stderr.
EntryCatalogue loadEntryCatalogue(const std::string& resource = kEntriesResource);

}  // namespace rewards
