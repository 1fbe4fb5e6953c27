#pragma once
// A player's whole progress as something that leaves the device: a save code (short enough to
// write down and type on another device) and a save file (JSON text, every key with its type).
// Both come from outside when read back, so reading checks everything (size, alphabet,
// checksum, version, every key's type and range) and hands out a save only when all of it is
// good; a save that is handed out can be stored as it is.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Store.h"

namespace save {

// The version this build writes. It reads every version up to it, each as it was written.
constexpr int kFormatVersion = 1;
// The spin wheel's full wait.
constexpr int64_t kFullWaitSeconds = 24 * 3600;

constexpr std::size_t kMaxCodeChars = 4000;
constexpr std::size_t kMaxFileBytes = 256 * 1024;
constexpr std::size_t kMaxKeys = 2000;
constexpr std::size_t kMaxKeyBytes = 100;
constexpr std::size_t kMaxStringBytes = 1000;

struct Save {
    // Every key of the store as it should hold it, keys at their default left out. The spin
    // wheel's own keys are not among them: its wait travels as readyAt.
    std::map<std::string, eng::StoreValue> values;
    // While the wheel's wait runs: the instant it ends, in milliseconds since 1970 UTC, the
    // same on every device whatever its time zone.
    std::optional<int64_t> wheelReadyAt;

    bool operator==(const Save&) const = default;
};

struct ReadResult {
    std::optional<Save> save;
    std::string error;  // a sentence for the player when save is empty
};

// The code in groups of four characters of Crockford's base32 ("1A2B-..."), its last two a
// checksum that no single mistyped character and no two swapped neighbours get past.
std::string toCode(const Save& save);
// Reads a typed or pasted code: case, blanks and dashes do not matter, O reads as 0 and I or L
// as 1.
ReadResult readCode(std::string_view text);

std::string toFile(const Save& save);
ReadResult readFile(std::string_view bytes);
// A file's text when it looks like one (pasted whole), else a code.
ReadResult readCodeOrFile(std::string_view text);

// The same save with every key at its default left out (they read the same absent), and the
// wheel's instant in whole seconds, rounded up: what reading a written save gives back.
Save normalized(Save save);

// Why save could not be stored as it is (a key of the wrong type or out of its range, too
// many or too long keys), naming the key; empty when it can.
std::string check(const Save& save);

// What a save holds, for the player to see before it replaces anything.
struct Summary {
    int levels[2] = {1, 0};  // highest unlocked level of each restaurant; 0: the second is shut
    int stars[2] = {0, 0};
    int coins = 0, gems = 0, xpLevel = 0;
};
Summary summarize(const Save& save);
// "Burger restaurant: level 12, 30 stars. Steakhouse: ..." in a few short lines.
std::string describe(const Summary& summary);

}  // namespace save
