/*
 * Holds the stored int keys and the fixed XP values as X-macro lists: a list takes the name of
 * another macro and applies it to its rows. Preferences.cpp expands the combined list twice, once
 * into getter and setter bodies and once into the rows of its lookup table. The row name is turned
 * into a string there, so renaming a row also renames the stored key, and a value saved under the
 * old name is no longer found. The default is what the accessor hands the store as a fallback, so
 * changing it matters only where no value has been saved.
 */
#pragma once
// Every int key of the player's progress with its default: the one table the accessors of
// Preferences are generated from. A row is X(key, default); the key is also the accessor's name.
// Rows that nothing reads yet are kept so that stored values of every kind keep their meaning.

#define COUNTER_RUSH_CURRENCY_KEYS(X) \
    X(totalCoins, 0)                  \
    X(totalGems, 0)                   \
    X(totalXP, 0)                     \
    X(subXP, 0)                       \
    X(subXP2, 50)                     \
    X(ClaimPref, 0)

// The two locking keys start at 1, so a fresh store reads 1 for them, through the accessor and
// through getInt by name alike. Ratings of single levels are not rows here: their keys carry the
// level number and are built by Preferences::ratingKey. A lookup by name therefore misses them,
// and getInt("Level_Rating5") gives 0 whatever the store holds.
#define COUNTER_RUSH_LEVEL_KEYS(X) \
    X(Level_Locking, 1)            \
    X(t2Level_Locking, 1)          \
    X(t2lock, 0)                   \
    X(t2lockpopUp, 0)

// textSize, relaxedMode and calmMotion are read by the comfort functions as switches, where any
// value but 0 is on. For calmMotion it also matters whether the key exists at all:
// followSystemMotion writes 1 only while the store has no such key. Code that saved the default 0
// for every row would thus count as the player's choice and stop the system's wish from being
// followed.
#define COUNTER_RUSH_SETTINGS_KEYS(X) \
    X(music, 0)                       \
    X(sounds, 0)                      \
    X(privacy_policy_scene, 0)        \
    X(Ads_Play, 0)                    \
    X(Ads_Play1, 0)                   \
    X(textSize, 0)                    \
    X(relaxedMode, 0)                 \
    X(calmMotion, 0)                  \
    X(colourBlindPalette, 0)

// The spin wheel's wait: 1 while it runs, and the seconds left at its last save. The clock
// reading of that save is a string key ("SpinWheelTimeInMiliSecondsToStore").
#define COUNTER_RUSH_SPIN_KEYS(X)    \
    X(isTimerRunningForSpinWheel, 0) \
    X(SpinWheelTimeToStore, 0)       \
    X(firstSpinWheelRuns, 0)

// These are stored keys, so a saved price wins over the number here, and editing a default leaves
// it untouched. Names are compared exactly, case included: T2Juiceprice has a capital T unlike the
// other t2 rows, so getInt("T2Juiceprice") falls back to 8, while getInt("t2Juiceprice") finds no
// row and returns 0.
#define COUNTER_RUSH_PRICE_KEYS(X) \
    X(bbreadprice, 3)              \
    X(hbreadprice, 3)              \
    X(bpattyprice, 5)              \
    X(hpattyprice, 5)              \
    X(cheeseprice, 3)              \
    X(saladprice, 3)               \
    X(mustardprice, 3)             \
    X(sauseprice, 3)               \
    X(chickenprice, 6)             \
    X(friesprice, 6)               \
    X(cakeprice, 5)                \
    X(coffeeprice, 5)              \
    X(t2Fishprice, 7)              \
    X(t2FishSauseprice, 4)         \
    X(t2FishSaladprice, 5)         \
    X(t2BBQprice, 7)               \
    X(t2BBQSauseprice, 4)          \
    X(t2BBQSaladprice, 5)          \
    X(t2Kababprice, 7)             \
    X(t2KababSauseprice, 4)        \
    X(t2KababSaladprice, 5)        \
    X(t2Steakprice, 7)             \
    X(t2SteakSauseprice, 4)        \
    X(t2SteakSaladprice, 5)        \
    X(t2Tissueprice, 3)            \
    X(t2Waterprice, 3)             \
    X(t2Friesprice, 3)             \
    X(t2Cakeprice, 4)              \
    X(T2Juiceprice, 8)             \
    X(t2IceCreamprice, 7)          \
    X(t2Soupprice, 7)              \
    X(t2YJuiceprice, 8)            \
    X(t2OJuiceprice, 8)            \
    X(t2BJuiceprice, 8)            \
    X(t2Cornprice, 4)              \
    X(t2Colaprice, 4)

// Unlock flag and upgrade level of one kitchen item or station, both 0 by default.
#define COUNTER_RUSH_LOCK_PAIR(X, stem) X(stem##Lock, 0) X(stem##update, 0)

// Each line gives two rows: bPlate becomes X(bPlateLock, 0) and X(bPlateupdate, 0), with a capital
// L but a small u. The stem is part of the stored key, so its spelling has to stay: bBraed here
// sits beside bBreadtut in the tutorial list, and one name cannot be derived from the other.
#define COUNTER_RUSH_T1_LOCK_KEYS(X)         \
    COUNTER_RUSH_LOCK_PAIR(X, bPlate)        \
    COUNTER_RUSH_LOCK_PAIR(X, hPlate)        \
    COUNTER_RUSH_LOCK_PAIR(X, chickenStove)  \
    COUNTER_RUSH_LOCK_PAIR(X, friesStove)    \
    COUNTER_RUSH_LOCK_PAIR(X, hotStove)      \
    COUNTER_RUSH_LOCK_PAIR(X, burgerStove)   \
    COUNTER_RUSH_LOCK_PAIR(X, coffeeMachine) \
    COUNTER_RUSH_LOCK_PAIR(X, bBraed)        \
    COUNTER_RUSH_LOCK_PAIR(X, bPatty)        \
    COUNTER_RUSH_LOCK_PAIR(X, cheese)        \
    COUNTER_RUSH_LOCK_PAIR(X, salad)         \
    COUNTER_RUSH_LOCK_PAIR(X, hBraed)        \
    COUNTER_RUSH_LOCK_PAIR(X, hPatty)        \
    COUNTER_RUSH_LOCK_PAIR(X, mustard)       \
    COUNTER_RUSH_LOCK_PAIR(X, sause)         \
    COUNTER_RUSH_LOCK_PAIR(X, fries)         \
    COUNTER_RUSH_LOCK_PAIR(X, coffee)        \
    COUNTER_RUSH_LOCK_PAIR(X, chicken)       \
    COUNTER_RUSH_LOCK_PAIR(X, cake)          \
    COUNTER_RUSH_LOCK_PAIR(X, steamer)

// The prefix keeps these names apart from the first list, as in friesLock and t2FriesLock. Names
// must be unique across all the lists joined below, because each becomes a member function of
// Preferences and a repeated one would not compile. An item and its machine are separate stems
// with separate pairs, such as t2Soup and t2SoupMachine, so setting one leaves the other as it
// was.
#define COUNTER_RUSH_T2_LOCK_KEYS(X)             \
    COUNTER_RUSH_LOCK_PAIR(X, t2Fish)            \
    COUNTER_RUSH_LOCK_PAIR(X, t2BBQ)             \
    COUNTER_RUSH_LOCK_PAIR(X, t2BBQSause)        \
    COUNTER_RUSH_LOCK_PAIR(X, t2BBQSalad)        \
    COUNTER_RUSH_LOCK_PAIR(X, t2Steak)           \
    COUNTER_RUSH_LOCK_PAIR(X, t2SteakSause)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2SteakSalad)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2IceCream)        \
    COUNTER_RUSH_LOCK_PAIR(X, T2Juice)           \
    COUNTER_RUSH_LOCK_PAIR(X, t2FishPlate)       \
    COUNTER_RUSH_LOCK_PAIR(X, t2BBQPlate)        \
    COUNTER_RUSH_LOCK_PAIR(X, t2SteakPlate)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2FishStove)       \
    COUNTER_RUSH_LOCK_PAIR(X, t2BBQStove)        \
    COUNTER_RUSH_LOCK_PAIR(X, t2SteakStove)      \
    COUNTER_RUSH_LOCK_PAIR(X, T2JuiceMachine)    \
    COUNTER_RUSH_LOCK_PAIR(X, t2IceCreamMachine) \
    COUNTER_RUSH_LOCK_PAIR(X, t2KababPlate)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2KababStove)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2SoupMachine)     \
    COUNTER_RUSH_LOCK_PAIR(X, t2YJuiceMachine)   \
    COUNTER_RUSH_LOCK_PAIR(X, t2OJuiceMachine)   \
    COUNTER_RUSH_LOCK_PAIR(X, t2BJuiceMachine)   \
    COUNTER_RUSH_LOCK_PAIR(X, t2FishSalad)       \
    COUNTER_RUSH_LOCK_PAIR(X, t2FishSause)       \
    COUNTER_RUSH_LOCK_PAIR(X, t2Kabab)           \
    COUNTER_RUSH_LOCK_PAIR(X, t2KababSause)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2KababSalad)      \
    COUNTER_RUSH_LOCK_PAIR(X, t2Cake)            \
    COUNTER_RUSH_LOCK_PAIR(X, t2Fries)           \
    COUNTER_RUSH_LOCK_PAIR(X, t2Water)           \
    COUNTER_RUSH_LOCK_PAIR(X, t2Tissue)          \
    COUNTER_RUSH_LOCK_PAIR(X, t2Soup)            \
    COUNTER_RUSH_LOCK_PAIR(X, t2YJuice)          \
    COUNTER_RUSH_LOCK_PAIR(X, t2OJuice)          \
    COUNTER_RUSH_LOCK_PAIR(X, t2BJuice)          \
    COUNTER_RUSH_LOCK_PAIR(X, t2Corn)            \
    COUNTER_RUSH_LOCK_PAIR(X, t2Cola)

// Tutorial steps: 0 not shown, 1 shown or done, 2 for the second stage of two-stage steps.
#define COUNTER_RUSH_TUTORIAL_KEYS(X) \
    X(bBreadtut, 0)                   \
    X(bPattytutTap, 0)                \
    X(bPattytutDrag, 0)               \
    X(orderServeTut, 0)               \
    X(coffeeTut, 0)                   \
    X(cakeTut, 0)                     \
    X(hBreadtut, 0)                   \
    X(hPattytutTap, 0)                \
    X(hPattytutDrag, 0)               \
    X(friesTut, 0)                    \
    X(chickenTut, 0)                  \
    X(sauseTut, 0)                    \
    X(mustardTut, 0)                  \
    X(saladTut, 0)                    \
    X(cheeseTut, 0)                   \
    X(binTut, 0)                      \
    X(t2Fishtut, 0)                   \
    X(t2BBQtutTap, 0)                 \
    X(t2BBQtutDrag, 0)                \
    X(t2SteaktutTap, 0)               \
    X(t2SteaktutDrag, 0)              \
    X(t2BBQSaladtut, 0)               \
    X(t2BBQSausetut, 0)               \
    X(t2SteakSaladtut, 0)             \
    X(t2SteakSausetut, 0)             \
    X(T2Juicetut, 0)                  \
    X(t2Icecreamtut, 0)               \
    X(t2orderServeTut, 0)             \
    X(t2FishtutDrag, 0)               \
    X(t2KababtutTap, 0)               \
    X(t2KababtutDrag, 0)              \
    X(t2FishSaladtut, 0)              \
    X(t2FishSausetut, 0)              \
    X(t2KababSaladtut, 0)             \
    X(t2KababSausetut, 0)             \
    X(t2BJuicetut, 0)                 \
    X(t2OJuicetut, 0)                 \
    X(t2YJuicetut, 0)                 \
    X(t2Souptut, 0)                   \
    X(t2Caketut, 0)                   \
    X(t2Friestut, 0)                  \
    X(t2Watertut, 0)                  \
    X(t2Tissuetut, 0)                 \
    X(t2Corntut, 0)                   \
    X(t2Colatut, 0)

// A new group of keys has to be added here, or Preferences.cpp generates no accessor bodies for it
// and getInt answers 0 for its names. X is handed down to each list, so with COUNTER_RUSH_KEY_ROW
// the row X(subXP2, 50) ends up as IntKey{"subXP2", 50}. The order of the groups is the order of
// the rows in intKeys(). The XP values further down are not joined in, so their names are not
// stored keys.
#define COUNTER_RUSH_INT_KEYS(X)  \
    COUNTER_RUSH_CURRENCY_KEYS(X) \
    COUNTER_RUSH_LEVEL_KEYS(X)    \
    COUNTER_RUSH_SETTINGS_KEYS(X) \
    COUNTER_RUSH_SPIN_KEYS(X)     \
    COUNTER_RUSH_PRICE_KEYS(X)    \
    COUNTER_RUSH_T1_LOCK_KEYS(X)  \
    COUNTER_RUSH_T2_LOCK_KEYS(X)  \
    COUNTER_RUSH_TUTORIAL_KEYS(X)

// XP a served item is worth: X(name, xp). Fixed for the life of the game.
#define COUNTER_RUSH_XP_VALUES(X) \
    X(bbreadxp, 1)                \
    X(hbreadxp, 1)                \
    X(bpattyxp, 1)                \
    X(hpattyxp, 1)                \
    X(cheesexp, 1)                \
    X(saladxp, 1)                 \
    X(mustardxp, 1)               \
    X(sausexp, 1)                 \
    X(chickenxp, 2)               \
    X(friesxp, 2)                 \
    X(cakexp, 2)                  \
    X(coffeexp, 2)                \
    X(t2Fishxp, 2)                \
    X(t2FishSausexp, 1)           \
    X(t2FishSaladxp, 1)           \
    X(t2BBQxp, 2)                 \
    X(t2BBQSausexp, 1)            \
    X(t2BBQSaladxp, 1)            \
    X(t2Kababxp, 2)               \
    X(t2KababSausexp, 1)          \
    X(t2KababSaladxp, 1)          \
    X(t2Steakxp, 2)               \
    X(t2SteakSausexp, 1)          \
    X(t2SteakSaladxp, 1)          \
    X(t2Tissuexp, 1)              \
    X(t2Waterxp, 1)               \
    X(t2Friesxp, 1)               \
    X(t2Cakexp, 1)                \
    X(T2Juicexp, 2)               \
    X(t2IceCreamxp, 2)            \
    X(t2Soupxp, 1)                \
    X(t2YJuicexp, 2)              \
    X(t2OJuicexp, 2)              \
    X(t2BJuicexp, 2)              \
    X(t2Cornxp, 1)                \
    X(t2Colaxp, 1)
