/*
 * A constant table of the cooking-item classes with a linear search by class name; results point
 * into that static table, so they stay valid for the whole run and are never freed by the caller.
 */
#include "kitchen/CookingItemRow.h"

#include <array>

#include "kitchen/CatalogueSprite.h"
#include "progress/Preferences.h"

namespace {

const std::array<CookingItemRow, 4> kRows{{
    {catalogue::keysOf("BPattyUpgrade"), "BurgerPatty",
     &catalogueSprite<&Product_Handler::BPattySp>, false, "bBreadtut", "bPattytutTap", nullptr,
     nullptr, false, 1},
    {catalogue::keysOf("HPattyUpgrade"), "HotPatty", &catalogueSprite<&Product_Handler::HPattySp>,
     false, "hBreadtut", "hPattytutTap", nullptr, nullptr, false, 4},
    {catalogue::keysOf("T2BBQUpgrade"), "T2BBQ", nullptr, true, "t2BBQtutTap", "t2BBQtutTap",
     "t2BBQtutTap", "T2_B1", true, 4},
    {catalogue::keysOf("T2SteakUpgrade"), "T2Steak", nullptr, true, "t2SteaktutTap",
     "t2SteaktutTap", "t2SteaktutTap", "T2_A1", false, 1},
}};

}  // namespace

// The comparison is by content and case-sensitive, so "T2Steak" finds the last row while "t2steak"
// gives null. Callers must check for null before reading a key.
const CookingItemRow* findCookingItemRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}
