/*
 * Holds the constants that tell one cooking dispenser from another in a single table and finds a
 * row by comparing the given class name with className, so that text is the only link between a
 * class and its values.
 */
#include "kitchen/CookingItemRow.h"

#include <array>

#include "kitchen/CatalogueSprite.h"
#include "progress/Preferences.h"

namespace {

const std::array<CookingItemRow, 4> kRows{{
    {"BurgerPatty", "bpattyprice", Preferences::bpattyxp, "bPattyLock", "bPattyupdate",
     &catalogueSprite<&Product_Handler::BPattySp>, false, "bBreadtut", "bPattytutTap", nullptr, nullptr,
     false, 1},
    {"HotPatty", "hpattyprice", Preferences::hpattyxp, "hPattyLock", "hPattyupdate",
     &catalogueSprite<&Product_Handler::HPattySp>, false, "hBreadtut", "hPattytutTap", nullptr, nullptr,
     false, 4},
    {"T2BBQ", "t2BBQprice", Preferences::t2BBQxp, "t2BBQLock", "t2BBQupdate", nullptr, true,
     "t2BBQtutTap", "t2BBQtutTap", "t2BBQtutTap", "T2_B1", true, 4},
    {"T2Steak", "t2Steakprice", Preferences::t2Steakxp, "t2SteakLock", "t2Steakupdate", nullptr,
     true, "t2SteaktutTap", "t2SteaktutTap", "t2SteaktutTap", "T2_A1", false, 1},
}};

}  // namespace

// The pointer refers into a static table, so it stays valid for the whole run; a class without a
// row gets null.
const CookingItemRow* findCookingItemRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}
