/*
 * Reads and writes the player's progress in the engine's store. The named accessors are generated
 * from the key table, while getInt looks up names given at run time in that same table to find
 * their default. Level ratings and relaxed marks bypass the table and use keys built from
 * restaurant and level number.
 */
#include "progress/Preferences.h"

#include "engine/Engine.h"
#include "engine/Saturating.h"

namespace {

int readKey(const char* key, int def) {
    return eng::engine().store().getInt(key, def);
}
void writeKey(const char* key, int value) {
    eng::engine().store().setInt(key, value);
}

}  // namespace

#define COUNTER_RUSH_DEFINE_INT_KEY(key, def) \
    int Preferences::key() {                  \
        return readKey(#key, def);            \
    }                                         \
    void Preferences::set_##key(int value) {  \
        writeKey(#key, value);                \
    }
COUNTER_RUSH_INT_KEYS(COUNTER_RUSH_DEFINE_INT_KEY)
#undef COUNTER_RUSH_DEFINE_INT_KEY

const std::vector<Preferences::IntKey>& Preferences::intKeys() {
#define COUNTER_RUSH_KEY_ROW(key, def) IntKey{#key, def},
    static const std::vector<IntKey> table{COUNTER_RUSH_INT_KEYS(COUNTER_RUSH_KEY_ROW)};
#undef COUNTER_RUSH_KEY_ROW
    return table;
}

std::optional<int> Preferences::defaultOf(std::string_view key) {
    for (const auto& row : intKeys()) {
        if (key == row.key) return row.defaultValue;
    }
    return std::nullopt;
}

int Preferences::getInt(std::string_view key) {
    auto def = defaultOf(key);
    // An unknown name gives 0 without asking the store, so a misspelt key looks like an unset one.
    return def ? eng::engine().store().getInt(std::string(key), *def) : 0;
}

bool Preferences::setInt(std::string_view key, int value) {
    if (!isKnown(key)) return false;
    eng::engine().store().setInt(std::string(key), value);
    return true;
}

std::string Preferences::ratingKey(int tableNumber, int LevelNum) {
    // Any table number but 2 shares the first restaurant's keys: (2, 7) gives "t2Level_Rating7",
    // (1, 7) gives "Level_Rating7".
    return (tableNumber == 2 ? "t2Level_Rating" : "Level_Rating") + std::to_string(LevelNum);
}

std::string Preferences::relaxedStarsKey(int tableNumber, int LevelNum) {
    return (tableNumber == 2 ? "t2Level_Relaxed" : "Level_Relaxed") + std::to_string(LevelNum);
}

bool Preferences::relaxedStars(int tableNumber, int LevelNum) {
    return eng::engine().store().getInt(relaxedStarsKey(tableNumber, LevelNum), 0) != 0;
}
void Preferences::set_relaxedStars(int tableNumber, int LevelNum, bool relaxed) {
    eng::engine().store().setInt(relaxedStarsKey(tableNumber, LevelNum), relaxed ? 1 : 0);
}

std::vector<std::string> Preferences::levelKeys(int LevelNum) {
    std::vector<std::string> keys;
    for (int table : {1, 2}) {
        keys.push_back(ratingKey(table, LevelNum));
        keys.push_back(relaxedStarsKey(table, LevelNum));
    }
    return keys;
}

int Preferences::LevelRattingGetter(int LevelNum) {
    return eng::engine().store().getInt(ratingKey(1, LevelNum), 0);
}
void Preferences::LevelRattingSetter(int LevelNum, int ValueSet) {
    eng::engine().store().setInt(ratingKey(1, LevelNum), ValueSet);
}
int Preferences::t2LevelRattingGetter(int LevelNum) {
    return eng::engine().store().getInt(ratingKey(2, LevelNum), 0);
}
void Preferences::t2LevelRattingSetter(int LevelNum, int ValueSet) {
    eng::engine().store().setInt(ratingKey(2, LevelNum), ValueSet);
}

// Returns true when the bar fills, which happens at most once a call; XP beyond the bar is not
// carried over. From a fresh store, 48 XP gives 48 of 50 and false; 5 more make 53, so totalXP
// becomes 1, subXP returns to 0 and the bar grows by xpBarGrowth.
bool Preferences::AddSubXp(int xp) {
    set_subXP(eng::addSaturated(subXP(), xp));
    if (subXP() < subXP2()) return false;
    set_totalXP(eng::addSaturated(totalXP(), 1));
    set_subXP(0);
    set_subXP2(eng::addSaturated(subXP2(), xpBarGrowth));
    set_ClaimPref(1);
    return true;
}
