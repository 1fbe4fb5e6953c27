#pragma once
// The names a save code knows by number instead of spelling them out: what keeps a campaign's
// code short enough to type. Frozen per version of the format (see SaveDictionary.cpp).
#include <string>
#include <vector>

namespace save {

struct IntEntry {
    std::string key;
    int restaurant = 0;  // an unlock flag: the restaurant (1 or 2) whose level opens it, else 0
    int opensAt = 0;     // the highest unlocked level of that restaurant that opens it
};

inline constexpr const char* kClaimPrefix = "Claimed_";

const std::vector<IntEntry>& intKeys();
// Goal progress counts (ints, 0 by default).
const std::vector<std::string>& goalKeys();
// Reward claims ("Claimed_" + a goal's name), which hold "True" once claimed.
const std::vector<std::string>& claimKeys();

}  // namespace save
