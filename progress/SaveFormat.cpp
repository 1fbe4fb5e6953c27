/*
 * Turns a Save into a short code to type or a JSON file, and turns either back into a Save or a
 * sentence saying why not. For a code, toCode normalizes, encode writes the bits and the result
 * becomes base 32 digits ending in two check digits; readCode undoes these steps in reverse. Both
 * readers end in normalized and then check, so a result is a whole save or none. encode and
 * decodeVersion1 must walk the same dictionary in the same order, because each key's guess depends
 * on the keys before it. Broken carries decoding failures up to readCode, while file problems are
 * returned directly as refusals.
 */
#include "progress/SaveFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/JsonLimits.h"
#include "progress/PreferenceKeys.h"
#include "progress/Preferences.h"
#include "progress/SaveDictionary.h"

namespace save {
namespace {

// ---- What each key may hold -------------------------------------------------------------

constexpr int kMaxLevel = 10000;
// Indexed by restaurant minus one. Both the parsing of rating keys and the rebuilding of them in
// decodeVersion1 use this table.
constexpr const char* kRatingPrefix[2] = {"Level_Rating", "t2Level_Rating"};
constexpr const char* kPlayAnHourKey = "Play for an hour";
constexpr float kAnHour = 3600;  // what that key holds once the hour is played
constexpr const char* kGameName = "Counter Rush";
// Ready instants are kept in whole seconds from here (1 January 2026, UTC), in 32 bits.
constexpr int64_t kWheelEpochSeconds = 1'767'225'600;
// 2^32 seconds, about 136 years. The end is exclusive: the last offset that fits is one second
// less.
constexpr int64_t kWheelSpanSeconds = int64_t{1} << 32;

struct Range {
    int lo, hi;
};
constexpr Range kCount{0, INT_MAX};
constexpr Range kFlag{0, 1};
constexpr Range kStage{0, 2};

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The range of every int key of the game's table: counts and prices are never negative, flags
// are 0 or 1, tutorial steps and upgrade levels 0 to 2.
const std::unordered_map<std::string, Range>& intRanges() {
    // Built once, on first use, in layers where a later rule overwrites an earlier one: the
    // table's rows, then the name endings, then the keys named singly.
    static const auto table = [] {
        std::unordered_map<std::string, Range> t;
#define COUNTER_RUSH_COUNT_ROW(key, def) t[#key] = kCount;
#define COUNTER_RUSH_STAGE_ROW(key, def) t[#key] = kStage;
        COUNTER_RUSH_INT_KEYS(COUNTER_RUSH_COUNT_ROW)
        COUNTER_RUSH_TUTORIAL_KEYS(COUNTER_RUSH_STAGE_ROW)
#undef COUNTER_RUSH_COUNT_ROW
#undef COUNTER_RUSH_STAGE_ROW
        for (auto& [key, range] : t) {
            // The match is case-sensitive: "cheeseLock" becomes a flag here, while "t2lock" does
            // not and has to be named below.
            if (endsWith(key, "Lock")) range = kFlag;
            if (endsWith(key, "update")) range = kStage;
        }
        for (const char* flag :
             {"ClaimPref", "t2lock", "t2lockpopUp", "music", "sounds", "privacy_policy_scene",
              "isTimerRunningForSpinWheel", "firstSpinWheelRuns"})
            t[flag] = kFlag;
        // The exceptions come last so that neither the macro rows nor the endings can replace
        // them.
        t["subXP2"] = {1, INT_MAX};
        t["Level_Locking"] = t["t2Level_Locking"] = {1, kMaxLevel};
        t["SpinWheelTimeToStore"] = {0, static_cast<int>(kFullWaitSeconds)};
        return t;
    }();
    return table;
}

// The spin wheel's wait as this device keeps it: a save carries it as an instant instead.
bool isWheelKey(std::string_view key) {
    // These keys are left out of the dictionary walk on both sides and are refused by check; the
    // wait travels as wheelReadyAt.
    return key == "isTimerRunningForSpinWheel" || key == "SpinWheelTimeToStore" ||
           key == "SpinWheelTimeInMiliSecondsToStore";
}

// "Level_Rating12" is restaurant 1's level 12; anything not spelt exactly so is an ordinary key.
struct RatingKey {
    int restaurant = 0, level = 0;
};
// Gives nullopt for anything that is not a prefix followed by a plain level number from 1 to
// kMaxLevel.
std::optional<RatingKey> ratingKey(std::string_view key) {
    for (int t = 1; t >= 0; --t) {  // "t2Level_Rating" first: the other is no prefix of it
        const std::string_view prefix = kRatingPrefix[t];
        if (key.substr(0, prefix.size()) != prefix) continue;
        const std::string_view digits = key.substr(prefix.size());
        int level = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        // from_chars stops at the first non-digit and accepts a minus sign, so the end and the
        // lower bound are tested too. "Level_Rating07" is refused because it would come back from
        // a code as "Level_Rating7", a different key.
        if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty() ||
            digits[0] == '0' || level < 1 || level > kMaxLevel)
            return std::nullopt;
        return RatingKey{t + 1, level};
    }
    return std::nullopt;
}

// Position of the first match, or -1. The position is the number written into a code, so it
// depends on the list keeping its order.
template <class List>
int indexIn(const List& list, std::string_view key) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == key) return static_cast<int>(i);
    return -1;
}

// The same answer as indexIn for the int dictionary, through a hash map built on first use, since
// encode asks it for each stored key.
int intKeyIndex(std::string_view key) {
    static const auto index = [] {
        std::unordered_map<std::string, int> m;
        for (std::size_t i = 0; i < intKeys().size(); ++i)
            m[intKeys()[i].key] = static_cast<int>(i);
        return m;
    }();
    auto it = index.find(std::string(key));
    return it == index.end() ? -1 : it->second;
}

const char* typeName(const eng::StoreValue& v) {
    return std::holds_alternative<int>(v)     ? "int"
           : std::holds_alternative<float>(v) ? "float"
                                              : "string";
}

// Quotes a key for a message and cuts an overlong one at kMaxKeyBytes, so a damaged file cannot
// blow up the text shown.
std::string keyName(std::string_view key) {
    return "\"" + std::string(key.substr(0, kMaxKeyBytes)) +
           (key.size() > kMaxKeyBytes ? "...\"" : "\"");
}

// The limits for an int key, or nullopt for a key this build does not know. The game's own table
// is asked first because its ranges are the narrowest; the dictionary alone only tells that a key
// is a count.
std::optional<Range> rangeOf(std::string_view key) {
    auto it = intRanges().find(std::string(key));
    if (it != intRanges().end()) return it->second;
    if (intKeyIndex(key) >= 0) return kCount;  // the wheel's kept prize
    if (ratingKey(key)) return Range{0, 3};
    if (indexIn(goalKeys(), key) >= 0) return kCount;
    return std::nullopt;
}

// The value a missing key stands for. nullopt means unknown, and normalized then keeps the key
// whatever it holds.
std::optional<int> defaultOf(std::string_view key) {
    if (auto d = Preferences::defaultOf(key)) return d;
    if (ratingKey(key) || indexIn(goalKeys(), key) >= 0 || intKeyIndex(key) >= 0) return 0;
    return std::nullopt;
}

// ---- Bits -------------------------------------------------------------------------------

// A float's own 32 bits, both ways (what std::bit_cast does where the library has it).
uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
float floatOf(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// Thrown by BitReader and decodeVersion1 when the bits make no sense. readCode catches it and
// shows its own message, so these texts do not reach the player.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects bits with the most significant bit of each number first, the order BitReader expects.
class BitWriter {
  public:
    // A count of zero or less writes nothing, which gamma relies on for n = 1, where no leading
    // zeros are due.
    void bits(uint64_t value, int count) {
        for (int i = count - 1; i >= 0; --i) bits_.push_back((value >> i) & 1);
    }
    // Elias gamma: n >= 1 in 2*floor(log2 n)+1 bits, small numbers shortest.
    void gamma(uint64_t n) {
        // The zeros tell the reader how many bits follow the leading 1: 5 is 101 in binary, three
        // bits wide, so it goes out as 00101. Zero has no code, which is why callers add 1 to any
        // number that may be 0.
        int width = 0;
        while (width < 64 && (n >> width) != 0) ++width;
        bits(0, width - 1);
        bits(n, width);
    }
    // Zigzag folds the sign into the lowest bit so that small differences of either sign stay
    // short: 0, -1, 1, -2 become 0, 1, 2, 3. The added 1 keeps the result codable by gamma.
    void signedDelta(int64_t d) { gamma(zigzag(d) + 1); }
    static uint64_t zigzag(int64_t d) {
        // Adding 1 before negating keeps the smallest int64_t from overflowing.
        return d >= 0 ? static_cast<uint64_t>(d) * 2 : static_cast<uint64_t>(-(d + 1)) * 2 + 1;
    }
    const std::vector<bool>& all() const { return bits_; }

  private:
    std::vector<bool> bits_;
};

// Reads back what BitWriter wrote. Each read checks the remaining length first, so at_ does not
// pass the end.
class BitReader {
  public:
    explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
    uint64_t bits(int count) {
        // The subtraction cannot wrap, as at_ is at most the size.
        if (bits_.size() - at_ < static_cast<std::size_t>(count)) throw Broken("ends early");
        uint64_t v = 0;
        for (int i = 0; i < count; ++i) v = v << 1 | bits_[at_++];
        return v;
    }
    // For 00101 it counts two zeros, consumes the 1, then reads 01 and puts the 1 back on top: 4 |
    // 1 = 5. The limit of 62 zeros keeps the shift in range and the result below 2^63.
    uint64_t gamma() {
        int zeros = 0;
        while (bits(1) == 0)
            if (++zeros > 62) throw Broken("number too long");
        return uint64_t{1} << zeros | bits(zeros);
    }
    // Undoes zigzag: 3 is odd, so it gives -1 - 1 = -2. As gamma stays below 2^63, a delta is at
    // most 2^62 in size, and adding it to an int-sized value in 64 bits cannot overflow.
    int64_t signedDelta() {
        const uint64_t z = gamma() - 1;
        return (z & 1) ? -static_cast<int64_t>(z >> 1) - 1 : static_cast<int64_t>(z >> 1);
    }
    // Only the zero padding of the last character may be left.
    bool atEnd() const {
        // Five or more bits left would be at least one whole character that nobody read. Fewer
        // must all be zero, as toCode pads them.
        if (bits_.size() - at_ >= 5) return false;
        return std::none_of(bits_.begin() + static_cast<std::ptrdiff_t>(at_), bits_.end(),
                            [](bool b) { return b; });
    }

  private:
    std::vector<bool> bits_;
    std::size_t at_ = 0;
};

// Sums are made in 64 bits and narrowed here, so a value outside int breaks the decoding instead
// of wrapping round.
int toInt(int64_t v) {
    if (v < INT_MIN || v > INT_MAX) throw Broken("value out of range");
    return static_cast<int>(v);
}

// A key that is missing and one that holds another type both give def.
int intOr(const std::map<std::string, eng::StoreValue>& values, const std::string& key, int def) {
    auto it = values.find(key);
    const int* i = it == values.end() ? nullptr : std::get_if<int>(&it->second);
    return i ? *i : def;
}

// The value a key is expected to hold given the keys before it in the dictionary, so that a
// code need only name the keys that hold something else: an unlock flag follows its
// restaurant's level, the experience bar follows the experience level.
int64_t expected(const IntEntry& e, const std::map<std::string, eng::StoreValue>& values) {
    // With Level_Locking at 12, a flag marked @1:12 is expected to be 1; at 11 it is expected to
    // be 0. This works because both level keys stand before the flags in the dictionary and are
    // already in values.
    if (e.restaurant != 0) {
        const int locking =
            intOr(values, e.restaurant == 1 ? "Level_Locking" : "t2Level_Locking", 1);
        return locking >= e.opensAt ? 1 : 0;
    }
    // The bar grows by a fixed step per level: at totalXP 3 it is 50 + 90 * 3 = 320. The product
    // is made in 64 bits because a large totalXP would overflow an int.
    if (e.key == "subXP2")
        return Preferences::firstXpBar +
               int64_t{Preferences::xpBarGrowth} * intOr(values, "totalXP", 0);
    return Preferences::defaultOf(e.key).value_or(0);
}

// Stars as a prefix code: a won level mostly has three.
void writeStars(BitWriter& w, int stars) {
    // No code is the start of another, so no lengths are needed: three stars cost one bit, two
    // stars two bits, one or none three bits.
    switch (stars) {
        case 3:
            w.bits(0b0, 1);
            break;
        case 2:
            w.bits(0b10, 2);
            break;
        case 1:
            w.bits(0b110, 3);
            break;
        default:
            w.bits(0b111, 3);
            break;
    }
}
// Each further 1 bit means one star fewer, down to 111 for none. Must stay the mirror of
// writeStars.
int readStars(BitReader& r) {
    if (r.bits(1) == 0) return 3;
    if (r.bits(1) == 0) return 2;
    return r.bits(1) == 0 ? 1 : 0;
}

// The length goes first, plus 1 so that an empty string can be written too.
void writeText(BitWriter& w, const std::string& s) {
    w.gamma(s.size() + 1);
    for (unsigned char c : s) w.bits(c, 8);
}
std::string readText(BitReader& r, std::size_t limit) {
    const uint64_t size = r.gamma() - 1;
    // Checked before the loop, so a nonsense length is refused without building up the string.
    if (size > limit) throw Broken("text too long");
    std::string s;
    for (uint64_t i = 0; i < size; ++i) s.push_back(static_cast<char>(r.bits(8)));
    return s;
}

// Indexes in a dictionary as gaps from the last one.
void writeIndexes(BitWriter& w, const std::vector<int>& indexes) {
    // Starting from -1 makes the first gap at least 1: indexes 0 and 3 are written as 1 and 3. The
    // list must be ascending without repeats, since a gap of 0 has no gamma code.
    w.gamma(indexes.size() + 1);
    int last = -1;
    for (int i : indexes) {
        w.gamma(static_cast<uint64_t>(i - last));
        last = i;
    }
}

// Writes the version, the int keys, stars, goals, the hour flag, claims, the wheel and at last the
// spelt-out keys. decodeVersion1 reads in this same order without any markers, so moving one
// section breaks every existing code.
std::vector<bool> encode(const Save& save) {
    BitWriter w;
    w.gamma(kFormatVersion);
    std::map<std::string, eng::StoreValue> done;  // what a reader knows so far
    std::vector<std::pair<int, int64_t>> listed;
    for (std::size_t i = 0; i < intKeys().size(); ++i) {
        const IntEntry& e = intKeys()[i];
        if (isWheelKey(e.key)) continue;
        auto it = save.values.find(e.key);
        // A dictionary key that holds a float or a string cannot be written as a difference; it is
        // spelt out with its type further down.
        if (it != save.values.end() && !std::holds_alternative<int>(it->second)) continue;
        const int value = intOr(save.values, e.key, Preferences::defaultOf(e.key).value_or(0));
        // The guess is made from done rather than from the whole save, because the reader has only
        // the earlier keys when it makes the same guess.
        const int64_t guess = expected(e, done);
        if (value != guess) listed.emplace_back(static_cast<int>(i), value - guess);
        // Recorded whether listed or not: the reader will know this value either way, and later
        // guesses build on it.
        done[e.key] = value;
    }
    w.gamma(listed.size() + 1);
    int last = -1;
    for (auto [i, delta] : listed) {
        w.gamma(static_cast<uint64_t>(i - last));
        w.signedDelta(delta);
        last = i;
    }

    std::vector<std::string> spelt;  // keys the dictionaries do not cover
    std::map<int, int> stars[2];
    std::vector<std::pair<int, int>> goals;
    std::vector<int> claims;
    bool playedAnHour = false;
    // Sorts the remaining keys into the compact sections. A key whose value does not fit its
    // section, such as a rating of 7 or a claim that is not "True", falls through to spelt and
    // keeps its exact value.
    for (const auto& [key, value] : save.values) {
        const int* i = std::get_if<int>(&value);
        const int goal = indexIn(goalKeys(), key);
        const int claim = indexIn(claimKeys(), key);
        if (i && intKeyIndex(key) >= 0 && !isWheelKey(key)) continue;
        if (auto r = ratingKey(key); r && i && *i >= 0 && *i <= 3) {
            stars[r->restaurant - 1][r->level] = *i;
        } else if (goal >= 0 && i) {
            goals.emplace_back(goal, *i);
        } else if (key == kPlayAnHourKey && std::get_if<float>(&value) &&
                   std::get<float>(value) == kAnHour) {
            playedAnHour = true;
        } else if (claim >= 0 && std::get_if<std::string>(&value) &&
                   std::get<std::string>(value) == "True") {
            claims.push_back(claim);
        } else {
            spelt.push_back(key);
        }
    }
    for (int t = 0; t < 2; ++t) {
        // The levels below the highest unlocked one are taken as won. With Level_Locking at 8 and
        // ratings up to level 7, the difference is 0 and costs a single bit.
        const int won = intOr(done, t == 0 ? "Level_Locking" : "t2Level_Locking", 1) - 1;
        // The highest rated level, not the number of ratings, since levels are written by
        // position.
        const int count = stars[t].empty() ? 0 : stars[t].rbegin()->first;
        w.signedDelta(int64_t{count} - won);
        for (int level = 1; level <= count; ++level) {
            auto it = stars[t].find(level);
            // A level without a rating inside the run is written as 0 stars to hold its place; the
            // decoder stores no key for it.
            writeStars(w, it == stars[t].end() ? 0 : it->second);
        }
    }
    // Several goals count the same thing (tips, the bank, the experience level): each from
    // the one before it.
    std::sort(goals.begin(), goals.end());
    w.gamma(goals.size() + 1);
    int lastGoal = -1;
    int64_t lastCount = 0;
    // Counts 40, 40, 55 are written as differences 40, 0, 15. The sort above puts the goals in
    // dictionary order, which the index gaps need.
    for (auto [g, v] : goals) {
        w.gamma(static_cast<uint64_t>(g - lastGoal));
        w.signedDelta(v - lastCount);
        lastGoal = g;
        lastCount = v;
    }
    w.bits(playedAnHour ? 1 : 0, 1);
    // The map yielded these by key name, whereas writeIndexes needs ascending dictionary
    // positions.
    std::sort(claims.begin(), claims.end());
    writeIndexes(w, claims);

    w.bits(save.wheelReadyAt ? 1 : 0, 1);
    if (save.wheelReadyAt) {
        // toCode has already rounded the instant to a whole second, so the division loses nothing.
        // The clamp keeps the number within its 32 bits even when the save was not checked first.
        const int64_t s = std::clamp<int64_t>(*save.wheelReadyAt / 1000 - kWheelEpochSeconds, 0,
                                              kWheelSpanSeconds - 1);
        w.bits(static_cast<uint64_t>(s), 32);
    }

    w.gamma(spelt.size() + 1);
    for (const std::string& key : spelt) {
        const eng::StoreValue& value = save.values.at(key);
        writeText(w, key);
        // The position of the type in StoreValue is itself part of the format: 0 int, 1 float, 2
        // string. Reordering the variant would make existing codes read wrongly.
        w.bits(value.index(), 2);
        if (const int* i = std::get_if<int>(&value))
            w.signedDelta(*i);
        else if (const float* f = std::get_if<float>(&value))
            w.bits(bitsOf(*f), 32);
        else
            writeText(w, std::get<std::string>(value));
    }
    return w.all();
}

// Expects the reader to stand just past the version number. It throws Broken on anything
// inconsistent, so the caller gets no half-filled save.
Save decodeVersion1(BitReader& r) {
    Save save;
    std::map<std::string, eng::StoreValue> done;
    const uint64_t listedCount = r.gamma() - 1;
    if (listedCount > intKeys().size()) throw Broken("too many keys");
    std::vector<std::pair<std::size_t, int64_t>> listed;
    // The wrap is intended: -1 as an unsigned number plus a first gap of 1 gives index 0.
    std::size_t at = static_cast<std::size_t>(-1);
    for (uint64_t n = 0; n < listedCount; ++n) {
        const uint64_t gap = r.gamma();
        // The gap is limited before it is added, so the sum cannot wrap round to a valid index.
        // Gaps are at least 1, which keeps the listed indexes strictly ascending.
        if (gap > intKeys().size()) throw Broken("key out of the dictionary");
        at += gap;
        if (at >= intKeys().size()) throw Broken("key out of the dictionary");
        listed.emplace_back(at, r.signedDelta());
    }
    // The walk visits every dictionary key, not just the listed ones, because an unlisted key
    // still takes its guessed value, and that may differ from its default.
    std::size_t next = 0;
    for (std::size_t i = 0; i < intKeys().size(); ++i) {
        const IntEntry& e = intKeys()[i];
        if (isWheelKey(e.key)) continue;
        int64_t value = expected(e, done);
        if (next < listed.size() && listed[next].first == i) value += listed[next++].second;
        done[e.key] = toInt(value);
    }
    // The walk skips the wheel's keys, so an entry naming one of them is not consumed and leaves
    // next short of the end.
    if (next != listed.size()) throw Broken("a listed key holds no value");
    // Only values other than the default are kept: an experience bar of 320 is stored even though
    // the code did not list it.
    for (const auto& [key, value] : done)
        if (std::get<int>(value) != Preferences::defaultOf(key).value_or(0))
            save.values[key] = value;

    for (int t = 0; t < 2; ++t) {
        const int64_t won = intOr(done, t == 0 ? "Level_Locking" : "t2Level_Locking", 1) - 1;
        const int64_t count = won + r.signedDelta();
        // Tested before the loop, so a damaged count cannot ask for an endless run of stars.
        if (count < 0 || count > kMaxLevel) throw Broken("no such level");
        for (int level = 1; level <= count; ++level)
            if (const int stars = readStars(r); stars != 0)
                save.values[kRatingPrefix[t] + std::to_string(level)] = stars;
    }
    const uint64_t goalCount = r.gamma() - 1;
    if (goalCount > goalKeys().size()) throw Broken("too many goals");
    // Both run on through the loop, mirroring encode: goal is the last index and count the last
    // value, to which the next differences are added.
    int64_t goal = -1, count = 0;
    for (uint64_t n = 0; n < goalCount; ++n) {
        goal += static_cast<int64_t>(std::min<uint64_t>(r.gamma(), goalKeys().size()));
        if (goal >= static_cast<int64_t>(goalKeys().size())) throw Broken("no such goal");
        count = toInt(count + r.signedDelta());
        save.values[goalKeys()[goal]] = static_cast<int>(count);
    }
    if (r.bits(1) == 1) save.values[kPlayAnHourKey] = kAnHour;
    const uint64_t claimCount = r.gamma() - 1;
    if (claimCount > claimKeys().size()) throw Broken("too many claims");
    int64_t claim = -1;
    for (uint64_t n = 0; n < claimCount; ++n) {
        claim += static_cast<int64_t>(std::min<uint64_t>(r.gamma(), claimKeys().size()));
        if (claim >= static_cast<int64_t>(claimKeys().size())) throw Broken("no such claim");
        save.values[claimKeys()[claim]] = std::string("True");
    }
    // Back from seconds after the epoch to milliseconds, the unit of wheelReadyAt. A 0 bit leaves
    // it empty: no wait is carried.
    if (r.bits(1) == 1)
        save.wheelReadyAt = (kWheelEpochSeconds + static_cast<int64_t>(r.bits(32))) * 1000;

    // Each spelt-out key comes as its name, a two-bit type and the value in that type's own form.
    const uint64_t speltCount = r.gamma() - 1;
    if (speltCount > kMaxKeys) throw Broken("too many keys");
    std::set<std::string> spelt;
    for (uint64_t n = 0; n < speltCount; ++n) {
        std::string key = readText(r, kMaxKeyBytes);
        const uint64_t type = r.bits(2);
        eng::StoreValue value;
        if (type == 0)
            value = toInt(r.signedDelta());
        else if (type == 1)
            value = floatOf(static_cast<uint32_t>(r.bits(32)));
        else if (type == 2)
            value = readText(r, kMaxStringBytes);
        else
            throw Broken("no such type");
        // A key spelt out holds what it says, also where the dictionary gave it a guess (a
        // dictionary key of another type: the check then names it).
        if (!spelt.insert(key).second) throw Broken("a key given twice");
        save.values[std::move(key)] = std::move(value);
    }
    // Leftover data means the bits were read with a wrong layout, even if every number so far
    // looked plausible.
    if (!r.atEnd()) throw Broken("more than a save");
    return normalized(std::move(save));
}

// ---- Characters -------------------------------------------------------------------------

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The whole code, read as a number in base 32 with this added, is a multiple of the prime:
// a prime above 31 that does not divide 32 sees any one digit changed (by up to 31 times a
// power of 32) and any two neighbours swapped (by 31 times their difference times a power).
// The offset is this game's own, so another scheme's codes do not check out.
constexpr int kCheckPrime = 1021;
constexpr int kCheckOffset = 389;
constexpr int kGroup = 4;

// The alphabet has no I, L, O or U. The first three are read as the digits they resemble and small
// letters as capitals; U and anything else gives -1.
int digitOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Takes the remainder at each digit, so a code of any length fits: r stays below 1021, and r * 32
// + d below 32704.
int checkOf(const std::vector<int>& digits) {
    int r = 0;
    for (int d : digits) r = (r * 32 + d) % kCheckPrime;
    return r;
}

const char* kNotACode = "This is not a Counter Rush save code.";
const char* kMistyped =
    "This code does not check out: a character is mistyped or two are swapped, or a part is "
    "missing.";

std::string newerMessage(uint64_t version) {
    return "This save comes from a newer version of Counter Rush (save format " +
           std::to_string(version) + "); update the game to read it.";
}

ReadResult refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

// The last gate for codes and files alike: a decoded save that breaks a rule becomes a refusal
// that names the key.
ReadResult checked(Save save) {
    if (std::string why = check(save); !why.empty()) return refused(why + " Nothing was imported.");
    return {std::move(save), {}};
}

// ---- File -------------------------------------------------------------------------------

nlohmann::json fileValue(const eng::StoreValue& v) {
    // The type is written beside the value, as in {"int": 5}, because a bare JSON number would not
    // tell an int from a float when read back.
    if (const int* i = std::get_if<int>(&v)) return {{"int", *i}};
    if (const float* f = std::get_if<float>(&v)) return {{"float", *f}};
    return {{"string", std::get<std::string>(v)}};
}

const char* kNotAFile =
    "This file is not a Counter Rush save (it may be another program's file, or damaged).";

// Returns at the first entry it cannot take, so one bad key refuses the whole file.
ReadResult readFileVersion1(const nlohmann::json& doc) {
    Save save;
    const auto keys = doc.find("keys");
    if (keys == doc.end() || !keys->is_object())
        return refused("This save file holds no keys: it is damaged.");
    if (keys->size() > kMaxKeys) return refused("This save file holds too many keys.");
    for (const auto& [key, typed] : keys->items()) {
        const std::string name = keyName(key);
        // Exactly one member is allowed: its name is the type and its value the content.
        if (!typed.is_object() || typed.size() != 1)
            return refused("The save's " + name + " has no type: nothing was imported.");
        const std::string type = typed.begin().key();
        const nlohmann::json& v = typed.begin().value();
        // The fit is tested before get, which would otherwise convert an oversized number without
        // complaint. An "int" must be written as a JSON integer, while a "float" may be a whole
        // number.
        if (type == "int" && v.is_number_integer() && eng::numberFits<int>(v)) {
            save.values[key] = v.get<int>();
        } else if (type == "float" && v.is_number() && eng::numberFits<float>(v)) {
            save.values[key] = v.get<float>();
        } else if (type == "string" && v.is_string()) {
            save.values[key] = v.get<std::string>();
        } else {
            return refused("The save's " + name + " is not a whole " + type +
                           " that fits: nothing was imported.");
        }
    }
    // The member is optional: without it the save carries no wait.
    if (const auto ready = doc.find("spinWheelReadyAt"); ready != doc.end()) {
        if (!ready->is_number_integer() || !eng::numberFits<int64_t>(*ready))
            return refused("The save's spin wheel wait is not a time: nothing was imported.");
        save.wheelReadyAt = ready->get<int64_t>();
    }
    return checked(normalized(std::move(save)));
}

}  // namespace

// Brings a save to one common form, so equal progress gives equal codes and files. Ints at their
// default are dropped, as a missing key reads the same; floats, strings and unknown keys stay.
Save normalized(Save save) {
    std::erase_if(save.values, [](const auto& kv) {
        const int* i = std::get_if<int>(&kv.second);
        auto def = defaultOf(kv.first);
        return i && def && *i == *def;
    });
    // Rounds up to a whole second, the finest step a code can hold: 1500 becomes 2000 and 2000
    // stays. Rounding up keeps the wheel from being ready too early.
    if (save.wheelReadyAt) *save.wheelReadyAt = (*save.wheelReadyAt + 999) / 1000 * 1000;
    return save;
}

// Returns an empty string for a save that may be imported, otherwise one sentence about the first
// problem found.
std::string check(const Save& save) {
    if (save.values.size() > kMaxKeys)
        return "This save holds " + std::to_string(save.values.size()) +
               " keys, more than any game makes.";
    for (const auto& [key, value] : save.values) {
        const std::string name = keyName(key);
        if (key.empty() || key.size() > kMaxKeyBytes)
            return "The save holds a key " + std::to_string(key.size()) + " bytes long.";
        // Must come before the range test, which knows these keys and would let them pass.
        if (isWheelKey(key))
            return "The save's " + name + " belongs to this device's spin wheel, not to a save.";
        if (const auto* s = std::get_if<std::string>(&value); s && s->size() > kMaxStringBytes)
            return "The save's " + name + " is too long.";
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f))
            return "The save's " + name + " is not a number.";
        if (key == kPlayAnHourKey) {
            if (!std::holds_alternative<float>(value))
                return "The save's " + name + " is a " + typeName(value) + ", not a float.";
            continue;
        }
        // Only the type is tested; claims have no range, so the lookup below lets them through.
        if (indexIn(claimKeys(), key) >= 0 && !std::holds_alternative<std::string>(value))
            return "The save's " + name + " is a " + typeName(value) + ", not a string.";
        const std::optional<Range> range = rangeOf(key);
        if (!range) continue;  // a key of a later version: kept as it is
        const int* i = std::get_if<int>(&value);
        if (!i) return "The save's " + name + " is a " + typeName(value) + ", not an int.";
        if (*i < range->lo || *i > range->hi)
            return "The save's " + name + " is " + std::to_string(*i) + ", outside " +
                   std::to_string(range->lo) + " to " + std::to_string(range->hi) + ".";
    }
    // These are the limits of the 32-bit field in a code, so for a save that passes here the clamp
    // in encode changes nothing.
    if (save.wheelReadyAt &&
        (*save.wheelReadyAt < kWheelEpochSeconds * 1000 ||
         *save.wheelReadyAt >= (kWheelEpochSeconds + kWheelSpanSeconds) * 1000))
        return "The save's spin wheel wait ends at an impossible time.";
    return {};
}

// Does not call check, so a save with values out of range still gets a code, which readCode then
// refuses.
std::string toCode(const Save& save) {
    std::vector<bool> bits = encode(normalized(save));
    while (bits.size() % 5 != 0) bits.push_back(false);
    std::vector<int> digits;
    for (std::size_t i = 0; i < bits.size(); i += 5) {
        int d = 0;
        // The first bit becomes the highest of the five: 01011 gives 11, written as "B".
        for (std::size_t b = 0; b < 5; ++b) d = d << 1 | bits[i + b];
        digits.push_back(d);
    }
    // Multiplying by 1024 makes room for two more digits. For a remainder of 1 the sum is 1024 +
    // 389 = 1413, which leaves 392, so check is 629, written as digits 19 and 21; 1024 + 629 + 389
    // is 2042, twice 1021. The last modulo turns 1021 into 0, and as check is at most 1020 it fits
    // in two digits.
    const int rest = (checkOf(digits) * 1024 + kCheckOffset) % kCheckPrime;
    const int check = (kCheckPrime - rest) % kCheckPrime;
    digits.push_back(check / 32);
    digits.push_back(check % 32);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % kGroup == 0) out += '-';
        out += kAlphabet[digits[i]];
    }
    return out;
}

ReadResult readCode(std::string_view text) {
    if (text.size() > kMaxCodeChars) return refused("This is far too long to be a save code.");
    std::vector<int> digits;
    std::size_t position = 0;
    for (char c : text) {
        // Spaces, line breaks and hyphens are ignored wherever they stand and are not counted, so
        // the position in the message refers to the code's own characters.
        if (c == '-' || c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        ++position;
        const int d = digitOf(c);
        if (d < 0) {
            // Control characters and bytes beyond ASCII are not quoted back: a single byte of a
            // longer UTF-8 character would make the message itself malformed.
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
                return refused(kNotACode);
            return refused(std::string("A save code has no \"") + c + "\" in it (character " +
                           std::to_string(position) + "): check what you typed there.");
        }
        digits.push_back(d);
    }
    if (digits.empty()) return refused("Type or paste a save code first.");
    // Two of the digits are the check, so fewer than four leave hardly anything to decode.
    if (digits.size() < 4) return refused("This save code is too short: a part of it is missing.");
    // Covers the check digits too, which is why the sum with the offset must come out at exactly
    // 0.
    if ((checkOf(digits) + kCheckOffset) % kCheckPrime != 0) return refused(kMistyped);
    digits.resize(digits.size() - 2);
    std::vector<bool> bits;
    for (int d : digits)
        for (int b = 4; b >= 0; --b) bits.push_back((d >> b) & 1);
    try {
        BitReader r(std::move(bits));
        const uint64_t version = r.gamma();
        // Tested before anything else is read, since the layout after the version number is only
        // known for the versions up to this one. Whatever passes is decoded as version 1.
        if (version > kFormatVersion) return refused(newerMessage(version));
        return checked(decodeVersion1(r));
    } catch (const Broken&) {
        return refused(kNotACode);
    }
}

// Keeps a value's type and the exact keys, and like toCode it does not check the save.
std::string toFile(const Save& given) {
    const Save save = normalized(given);
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [key, value] : save.values) keys[key] = fileValue(value);
    nlohmann::json doc{{"game", kGameName}, {"format", kFormatVersion}, {"keys", keys}};
    if (save.wheelReadyAt) doc["spinWheelReadyAt"] = *save.wheelReadyAt;
    return doc.dump(1) + "\n";
}

ReadResult readFile(std::string_view bytes) {
    if (bytes.size() > kMaxFileBytes)
        return refused("This file is too big to be a Counter Rush save.");
    if (bytes.empty()) return refused("This save file is empty.");
    nlohmann::json doc;
    try {
        doc = eng::parseBoundedJson(bytes);
    } catch (const nlohmann::json::parse_error&) {
        return refused(
            bytes.front() != '{'
                ? kNotAFile
                : "This save file is cut short or damaged: it does not read to its end.");
    } catch (const std::exception&) {
        return refused("This file nests deeper than any save: it is not a Counter Rush save.");
    }
    // The type is tested first because value() throws on anything but an object. A missing "game"
    // gives null, which does not equal the name.
    if (!doc.is_object() || doc.value("game", nlohmann::json()) != kGameName)
        return refused(kNotAFile);
    const auto format = doc.find("format");
    // Requiring an unsigned number rules out negative and fractional versions before the
    // conversion.
    if (format == doc.end() || !format->is_number_unsigned() || format->get<uint64_t>() < 1)
        return refused("This save file names no format version: it is damaged.");
    const uint64_t version = format->get<uint64_t>();
    if (version > kFormatVersion) return refused(newerMessage(version));
    return readFileVersion1(doc);
}

// Neither bracket is in the code alphabet, so no code can be mistaken for a file. Empty or blank
// text goes to readCode, which asks for a code.
ReadResult readCodeOrFile(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (text[first] == '{' || text[first] == '['))
        return readFile(text.substr(first));
    return readCode(text);
}

// Reads missing keys as their defaults, because a normalized save leaves those out.
Summary summarize(const Save& save) {
    Summary s;
    s.levels[0] = intOr(save.values, "Level_Locking", 1);
    // The second restaurant counts as level 0 until its lock key is 1, whatever its level key
    // holds; describe turns that 0 into "not open yet".
    s.levels[1] =
        intOr(save.values, "t2lock", 0) == 1 ? intOr(save.values, "t2Level_Locking", 1) : 0;
    for (const auto& [key, value] : save.values)
        if (auto r = ratingKey(key))
            if (const int* i = std::get_if<int>(&value)) s.stars[r->restaurant - 1] += *i;
    s.coins = intOr(save.values, "totalCoins", 0);
    s.gems = intOr(save.values, "totalGems", 0);
    s.xpLevel = intOr(save.values, "totalXP", 0);
    return s;
}

// Three lines without a final line break: one for each restaurant, then the coins, gems and
// experience level.
std::string describe(const Summary& s) {
    auto restaurant = [](const char* name, int level, int stars) {
        return std::string(name) + ": level " + std::to_string(level) + ", " +
               std::to_string(stars) + (stars == 1 ? " star" : " stars");
    };
    std::string out = restaurant("Food Truck", s.levels[0], s.stars[0]) + "\n";
    out += s.levels[1] > 0 ? restaurant("Steakhouse", s.levels[1], s.stars[1])
                           : std::string("Steakhouse: not open yet");
    out += "\n" + std::to_string(s.coins) + " coins, " + std::to_string(s.gems) +
           " gems, XP level " + std::to_string(s.xpLevel);
    return out;
}

}  // namespace save
