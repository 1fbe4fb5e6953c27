#pragma once
// The plate add-on dispensers differ only in these values, one row per class.
#include <string>
#include <string_view>

#include "catalogue/Items.h"

struct PlateAddOnRow : catalogue::ItemKeys {
    const char* className;
    // The catalogue's look on a plate (for breads: the first part); null: itemUpgradeInPlate.
    std::string (*catalogueShowSp)();
    std::string (*catalogueSecondPartSp)();  // breads only
    const char* tutKey;
    const char* hintId;
    bool bread;
    bool hasOverlay;         // a second child hidden on unlock
    bool togglesOwnPicture;  // shown on unlock, hidden while locked (bread dispensers)
    bool hintOnUnlock;       // plays its hint 3.5 s after unlocking while tutKey is 0
    int taughtOnLevel;       // breads: the level whose tutorial opens the touch area
};

const PlateAddOnRow* findPlateAddOnRow(std::string_view className);
