#pragma once
// One row per kitchen item or station a player can open and upgrade: its restaurant, its keys,
// its price and XP, the level that opens it, its upgrade row and its pictures. The upgrade
// screen's rows, the unlock tables and the kitchen families' rows are views over these.
#include <climits>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/Product_Handler.h"

namespace catalogue {

// A figure the upgrade row leaves alone at that level: it keeps what it showed before (the
// scene's value when the row was first built, or an earlier level's while the screen stayed open).
inline constexpr int kKeep = -1;

// The next upgrade's figures. For an ingredient `advantage` is its selling price after the
// upgrade; for a station the speed gain in percent. `quantity` is a station's units after it.
struct UpgradeStep {
    int coins, gems, xp, quantity, advantage;
};

enum class UpgradeTab { Kitchen, Ingredients };

// When an item opens: with the restaurant's first level, at a highest unlocked level, or never
// (an upgrade row whose station no kitchen has yet).
inline constexpr int kAlwaysOpen = INT_MIN;
inline constexpr int kNeverOpens = INT_MAX;

struct Item {
    const char* className;  // the upgrade screen's row class
    const char* title;
    int restaurant;  // the restaurant's index: 0 first, 1 second
    UpgradeTab tab;
    const char* lockKey;
    const char* levelKey;
    const char* priceKey;  // ingredients only; null for stations
    int priceDefault;
    const char* lockMessage;
    // What the row shows before any level sets them: the figures the tables leave to the scene.
    int sceneGems, sceneQuantity, sceneAdvantage;
    UpgradeStep steps[2];   // 0 -> 1, 1 -> 2
    const char* unitsText;  // after the units (" x Plates"); null: the plain number
    bool fasterText;        // the gain reads "<gain>% Faster"
    const char* picture;    // the row's picture; with `looks`, "_L1" and "_L2" by level
    bool looks;
    // Ingredients: the order catalogue's picture that takes the item's look, from `orderPicture`
    // ("_L1", "_L2" by level); buns also the back half from `backPicture`.
    std::string Product_Handler::*orderField;
    const char* orderPicture;
    std::string Product_Handler::*backField;
    const char* backPicture;
    int opensAt;  // the highest unlocked level that opens it, kAlwaysOpen or kNeverOpens
    int xp;       // what one served piece is worth; 0 for stations
};

// What a kitchen family's row takes from its item's row; the family's row adds only what is
// particular to its family.
struct ItemKeys {
    const char* priceKey;  // null for stations
    int xp;                // 0 for stations
    const char* lockKey;
    const char* upgradeKey;
};

std::span<const Item> items();
// The keys of the item with this upgrade row class. The kitchen families' tables are made from
// these at start, so a class the catalogue lacks stops the game there, naming the class.
ItemKeys keysOf(std::string_view className);
// The row of an upgrade row class ("BPattyUpgrade"), or null.
const Item* findItem(std::string_view className);
// The row that holds this lock key, or null.
const Item* itemWithLockKey(std::string_view lockKey);

}  // namespace catalogue
