#pragma once
// The stove kinds differ only in these values, one row per stove class.
#include <string_view>

#include "catalogue/Items.h"
#include "engine/Math.h"

struct StoveRow : catalogue::ItemKeys {
    const char* className;
    const char* cooks;  // the cooking-item class it takes
    eng::Vec2 landing;  // from the stove's position to where an item lands
    bool lockChild;     // locked look: second child shown; else the picture lockSp
    const char* tutKey;
    const char* hintId;
};

const StoveRow* findStoveRow(std::string_view className);

// Cooking and burning seconds by upgrade level; other levels keep the scene's values.
struct StoveTiming {
    float cookingTime;
    float burningTime;
};
const StoveTiming* stoveTimingAt(int upgradeLevel);
