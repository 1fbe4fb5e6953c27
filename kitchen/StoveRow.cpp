/*
 * Keeps the constant values of four stove kinds and one timing list shared by them, each with a
 * lookup that returns null on no match. Rows are filled by position and must follow the member
 * order of StoveRow.
 */
#include "kitchen/StoveRow.h"

#include <array>

namespace {

const std::array<StoveRow, 4> kRows{{
    {catalogue::keysOf("BurgerStoveUpgrade"),
     "BPattyStoves",
     "BurgerPatty",
     {0.05f, 0.16f},
     false,
     "bPattytutTap",
     "T1_A1"},
    {catalogue::keysOf("HotStoveUpgrade"),
     "HPattyStoves",
     "HotPatty",
     {0, 0.06f},
     false,
     "hPattytutTap",
     "T1_B1"},
    {catalogue::keysOf("T2BBQStoveUpgrade"),
     "T2BBQStove",
     "T2BBQ",
     {0, 0.06f},
     true,
     "t2BBQtutTap",
     "T2_B1"},
    {catalogue::keysOf("T2SteakStoveUpgrade"),
     "T2SteakStove",
     "T2Steak",
     {0.05f, -0.05f},
     true,
     "t2SteaktutTap",
     "T2_A1"},
}};

// Indexed by upgrade level. Cooking gets shorter and burning longer, which makes 16, 15 and 14
// seconds from raw to burnt.
const std::array<StoveTiming, 3> kTimings{{{7, 9}, {5, 10}, {3, 11}}};

}  // namespace

const StoveRow* findStoveRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

const StoveTiming* stoveTimingAt(int upgradeLevel) {
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(kTimings.size())) return nullptr;
    return &kTimings[upgradeLevel];
}
