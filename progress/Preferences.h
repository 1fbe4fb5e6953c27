#pragma once
// The vocabulary of the player's progress. Every persisted int has a read accessor named exactly
// like its key (Preferences::totalCoins()) and a write accessor set_<key>(value); both go straight
// to the engine's store, so nothing needs opening first and a write is visible at once.
// The generic getInt/setInt serve code that picks a key at run time (upgrade rows, tutorial
// steps, the driver); they accept only the keys of the table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/PreferenceKeys.h"

class Preferences {
  public:
#define COUNTER_RUSH_DECLARE_INT_KEY(key, def) \
    static int key();                          \
    static void set_##key(int value);
    COUNTER_RUSH_INT_KEYS(COUNTER_RUSH_DECLARE_INT_KEY)
#undef COUNTER_RUSH_DECLARE_INT_KEY

#define COUNTER_RUSH_DECLARE_XP(name, xp) static constexpr int name = xp;
    COUNTER_RUSH_XP_VALUES(COUNTER_RUSH_DECLARE_XP)
#undef COUNTER_RUSH_DECLARE_XP

    struct IntKey {
        const char* key;
        int defaultValue;
    };
    // Every int key in table order.
    static const std::vector<IntKey>& intKeys();
    static std::optional<int> defaultOf(std::string_view key);
    static bool isKnown(std::string_view key) {
        return defaultOf(key).has_value();
    }
    // Unknown keys read 0 and are never written: a typo must not create a stray key.
    static int getInt(std::string_view key);
    static bool setInt(std::string_view key, int value);

    // Star ratings, 0..3, keyed "Level_Rating<n>" and "t2Level_Rating<n>".
    static int LevelRattingGetter(int LevelNum);
    static void LevelRattingSetter(int LevelNum, int ValueSet);
    static int t2LevelRattingGetter(int LevelNum);
    static void t2LevelRattingSetter(int LevelNum, int ValueSet);
    static std::string ratingKey(int tableNumber, int LevelNum);
    // Whether a level's stored stars were won in relaxed mode, keyed "Level_Relaxed<n>" and
    // "t2Level_Relaxed<n>": 1 yes, 0 or absent no (a store from before the mode shows no badge).
    static std::string relaxedStarsKey(int tableNumber, int LevelNum);
    static bool relaxedStars(int tableNumber, int LevelNum);
    static void set_relaxedStars(int tableNumber, int LevelNum, bool relaxed);
    // Every key stored once per level for that level of both restaurants, for code that walks
    // the whole store.
    static std::vector<std::string> levelKeys(int LevelNum);

    // The spin wheel's clock reading at the start of its wait or its last save, a decimal
    // string; the wait's other keys are ints of the table.
    static constexpr const char* spinClockKey = "SpinWheelTimeInMiliSecondsToStore";

    // The experience rule shared by served customers and upgrade purchases: add to "subXP"; once
    // it reaches "subXP2" the XP level rises by one, the surplus is dropped, the next bar needs 90
    // more and a reward waits to be claimed. Returns true when a level was gained.
    static bool AddSubXp(int xp);
    static constexpr int firstXpBar = 50;
    static constexpr int xpBarGrowth = 90;
};
