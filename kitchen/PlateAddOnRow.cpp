/*
 * Holds one constant row of keys, catalogue pictures and tutorial values for each listed plate
 * add-on class and finds a row by class name. The picture columns store functions, not strings, so
 * a sprite name is fetched when a caller invokes the pointer. Rows are filled by position, so the
 * columns must keep the member order of PlateAddOnRow: two swapped bools would still compile.
 */
#include "kitchen/PlateAddOnRow.h"

#include <array>

#include "kitchen/CatalogueSprite.h"
#include "progress/Preferences.h"

namespace {

using P = Product_Handler;

//  class, price key, xp, lock key, upgrade key, look on a plate, bread's second part,
//  tutorial key, hint, bread, overlay, own picture toggles, hint on unlock, taught on level
const std::array<PlateAddOnRow, 10> kRows{{
    {catalogue::keysOf("BbreadUpgrade"), "BurgerBread", &catalogueSprite<&P::BBreadBackSp>,
     &catalogueSprite<&P::BBreadFrontSp>, "bBreadtut", "T1_A1", true, false, false, false, 1},
    {catalogue::keysOf("HbreadUpgrade"), "HotBread", &catalogueSprite<&P::HBreadBackSp>,
     &catalogueSprite<&P::HBreadFrontSp>, "hBreadtut", "T1_B1", true, false, true, true, 4},
    {catalogue::keysOf("CheeseUpgrade"), "Cheese", &catalogueSprite<&P::CheeseSp>, nullptr,
     "cheeseTut", "T1_A3", false, false, false, true, 0},
    {catalogue::keysOf("SaladUpgrade"), "Salad", &catalogueSprite<&P::SaladSp>, nullptr, "saladTut",
     "T1_A2", false, false, false, true, 0},
    {catalogue::keysOf("SauseUpgrade"), "Sause", &catalogueSprite<&P::SauseSp>, nullptr, "sauseTut",
     "T1_B2", false, true, false, true, 0},
    {catalogue::keysOf("MustardUpgrade"), "Mustard", &catalogueSprite<&P::MustardSp>, nullptr,
     "mustardTut", "T1_B3", false, true, false, true, 0},
    {catalogue::keysOf("T2BBQSaladUpgrade"), "T2BBQSalad", nullptr, nullptr, "t2BBQSaladtut",
     "T2_B3", false, true, false, true, 0},
    {catalogue::keysOf("T2BBQSauseUpgrade"), "T2BBQSause", nullptr, nullptr, "t2BBQSausetut",
     "T2_B2", false, true, false, true, 0},
    {catalogue::keysOf("T2SteakSaladUpgrade"), "T2SteakSalad", nullptr, nullptr, "t2SteakSaladtut",
     "T2_A3", false, true, false, true, 0},
    {catalogue::keysOf("T2SteakSauseUpgrade"), "T2SteakSause", nullptr, nullptr, "t2SteakSausetut",
     "T2_A2", false, true, false, true, 0},
}};

}  // namespace

// The comparison is on the text, and case counts. "HotBread" passes the first row and stops at the
// second; the pointer stays valid for the whole run because the table is static.
const PlateAddOnRow* findPlateAddOnRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    // A class without a row, such as PlateAddOn itself, gives null, so callers must test the
    // result.
    return nullptr;
}
