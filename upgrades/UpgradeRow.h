#pragma once
// The upgrade rows differ only in these values, one row per row class, in display order.
#include <span>
#include <string>
#include <string_view>

#include "catalogue/Product_Handler.h"

// A figure the row leaves alone at that level: it keeps what it showed before (the scene's value
// when the row was first built, or an earlier level's while the screen stayed open).
inline constexpr int kKeep = -1;

// The next upgrade's figures. For an ingredient `advantage` is its selling price after the
// upgrade; for a station the speed gain in percent. `quantity` is a station's units after it.
struct UpgradeStep {
    int coins, gems, xp, quantity, advantage;
};

enum class UpgradeTab { Kitchen, Ingredients };

struct UpgradeRow {
    const char* className;
    const char* title;
    int restaurant;  // 0 first, 1 second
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
};

std::span<const UpgradeRow> upgradeRows();
const UpgradeRow* findUpgradeRow(std::string_view className);
// A picture's three looks: name, name_L1, name_L2 (or the name thrice).
std::vector<std::string> upgradeLooks(const char* picture, bool looks = true);

// Gives the order catalogue the current look of every ingredient of that restaurant, from the
// stored levels; a kitchen reached without its level select still shows what was bought.
void applyUpgradeLooks(Product_Handler& menu, int restaurant);
