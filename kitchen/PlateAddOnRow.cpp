/*
 * Holds the fixed settings of the ten add-on classes, which PlateAddOn looks up by its type name.
 * Values are matched to fields by position, and swapping two neighbouring flags would still
 * compile, so check a new row against the column list and raise the array size with it. The four
 * T2 rows have no catalogue function, so their plate look comes from the item's own list by
 * upgrade level. The last column matters only for the two breads, as TutColliderOn runs for them
 * alone.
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
    {"BurgerBread", "bbreadprice", Preferences::bbreadxp, "bBraedLock", "bBraedupdate",
     &catalogueSprite<&P::BBreadBackSp>, &catalogueSprite<&P::BBreadFrontSp>, "bBreadtut",
     "T1_A1", true, false, false, false, 1},
    {"HotBread", "hbreadprice", Preferences::hbreadxp, "hBraedLock", "hBraedupdate",
     &catalogueSprite<&P::HBreadBackSp>, &catalogueSprite<&P::HBreadFrontSp>, "hBreadtut",
     "T1_B1", true, false, true, true, 4},
    {"Cheese", "cheeseprice", Preferences::cheesexp, "cheeseLock", "cheeseupdate",
     &catalogueSprite<&P::CheeseSp>, nullptr, "cheeseTut", "T1_A3", false, false, false, true, 0},
    {"Salad", "saladprice", Preferences::saladxp, "saladLock", "saladupdate",
     &catalogueSprite<&P::SaladSp>, nullptr, "saladTut", "T1_A2", false, false, false, true, 0},
    {"Sause", "sauseprice", Preferences::sausexp, "sauseLock", "sauseupdate",
     &catalogueSprite<&P::SauseSp>, nullptr, "sauseTut", "T1_B2", false, true, false, true, 0},
    {"Mustard", "mustardprice", Preferences::mustardxp, "mustardLock", "mustardupdate",
     &catalogueSprite<&P::MustardSp>, nullptr, "mustardTut", "T1_B3", false, true, false, true, 0},
    {"T2BBQSalad", "t2BBQSaladprice", Preferences::t2BBQSaladxp, "t2BBQSaladLock",
     "t2BBQSaladupdate", nullptr, nullptr, "t2BBQSaladtut", "T2_B3", false, true, false, true, 0},
    {"T2BBQSause", "t2BBQSauseprice", Preferences::t2BBQSausexp, "t2BBQSauseLock",
     "t2BBQSauseupdate", nullptr, nullptr, "t2BBQSausetut", "T2_B2", false, true, false, true, 0},
    {"T2SteakSalad", "t2SteakSaladprice", Preferences::t2SteakSaladxp, "t2SteakSaladLock",
     "t2SteakSaladupdate", nullptr, nullptr, "t2SteakSaladtut", "T2_A3", false, true, false,
     true, 0},
    {"T2SteakSause", "t2SteakSauseprice", Preferences::t2SteakSausexp, "t2SteakSauseLock",
     "t2SteakSauseupdate", nullptr, nullptr, "t2SteakSausetut", "T2_A2", false, true, false,
     true, 0},
}};

}  // namespace

// The name must match a row exactly, case included; a subclass with a type name of its own needs
// its own row. The pointer leads into a constant table that lives as long as the program, so
// callers may keep it.
const PlateAddOnRow* findPlateAddOnRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    // Callers must expect null: PlateAddOn then skips its upgrade and price set-up.
    return nullptr;
}
