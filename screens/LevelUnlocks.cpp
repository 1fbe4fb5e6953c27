/*
 * Pairs opening levels with the preference keys they unlock, one table per restaurant. Run picks
 * the restaurant, reads its stored level and has apply write 1 to the keys of each row reached.
 * Running it again just writes the same values, so it can be repeated freely.
 */
#include "screens/LevelUnlocks.h"

#include "progress/Preferences.h"

const std::vector<LevelUnlocks::Row>& LevelUnlocks::rows(int tableNumber) {
    static const std::vector<Row> first{
        {kAlways,
         {"bBraedLock", "bPlateLock", "bPattyLock", "burgerStoveLock", "coffeeLock",
          "coffeeMachineLock"}},
        {4, {"hBraedLock", "hPlateLock", "hPattyLock", "hotStoveLock", "steamerLock"}},
        {8, {"sauseLock"}},
        {11, {"saladLock"}},
        {12, {"cheeseLock"}},
        {16, {"mustardLock"}},
        {18, {"chickenLock", "chickenStoveLock"}},
        {20, {"cakeLock"}},
        {22, {"friesLock", "friesStoveLock"}},
    };
    static const std::vector<Row> second{
        {kAlways,
         {"T2JuiceLock", "T2JuiceMachineLock", "t2SteakLock", "t2SteakPlateLock",
          "t2SteakStoveLock"}},
        {4, {"t2BBQLock", "t2BBQPlateLock", "t2BBQStoveLock"}},
        {7, {"t2BBQSauseLock"}},
        {10, {"t2SteakSaladLock"}},
        {12, {"t2SteakSauseLock"}},
        {15, {"t2BBQSaladLock"}},
        {17, {"t2IceCreamLock", "t2IceCreamMachineLock"}},
        {19, {"t2FishLock", "t2FishPlateLock", "t2FishStoveLock"}},
    };
    static const std::vector<Row> none;
    // The tables are static because a reference is returned; an unknown number gets the empty one.
    return tableNumber == 1 ? first : tableNumber == 2 ? second : none;
}

void LevelUnlocks::apply(const std::vector<Row>& table, int highestUnlocked) {
    // All rows are checked, so their order doesn't matter. In the first table, level 11 opens the
    // kAlways, 4, 8 and 11 rows and leaves "cheeseLock" at 12 alone.
    for (const Row& row : table)
        if (highestUnlocked >= row.opensAt)
            for (const char* key : row.lockKeys) Preferences::setInt(key, 1);
}

void LevelUnlocks::T1Unlocks() { apply(rows(1), Preferences::Level_Locking()); }

void LevelUnlocks::T2Unlocks() { apply(rows(2), Preferences::t2Level_Locking()); }

void LevelUnlocks::Run(int tableNumber) {
    if (tableNumber == 1) T1Unlocks();
    if (tableNumber == 2) T2Unlocks();
}
