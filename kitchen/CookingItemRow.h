#pragma once
// The cooking-item dispensers differ only in these values, one row per class.
#include <string>
#include <string_view>

#include "catalogue/Items.h"

struct CookingItemRow : catalogue::ItemKeys {
    const char* className;
    // The catalogue's picture of the item on a plate; null: itemUpgradeInPlate by level.
    std::string (*cataloguePlateSp)();
    bool hiddenWhenLocked;   // else the dispenser shows lockSp
    const char* openKey;     // the touch area opens when this key is above 0
    const char* releaseKey;  // a release ends the current hint while this key is 1
    const char* hintKey;     // the dispenser's own hint plays while this key is 0
    const char* hintId;
    bool hintOnUnlock;  // the hint is scheduled 3.5 s after unlocking
    // The level whose tutorial opens the touch area; on any other level it opens at start, so a
    // player who never met that lesson can still work.
    int taughtOnLevel;
};

// The row of a cooking-item class by its name, or null.
const CookingItemRow* findCookingItemRow(std::string_view className);
