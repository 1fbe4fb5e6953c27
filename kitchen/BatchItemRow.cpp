/*
 * Holds the constants of the three batch items and finds them by class name. The scan compares the
 * whole name, and an unlisted class gets null, which callers must check.
 */
#include "kitchen/BatchItemRow.h"

#include <array>

#include "kitchen/CatalogueSprite.h"
#include "progress/Preferences.h"

namespace {

using Look = BatchItemRow::LockedLook;

// Values follow the member order of BatchItemRow, and each first entry must equal the component's
// typeName().
const std::array<BatchItemRow, 3> kRows{{
    {"Chicken", "chickenprice", Preferences::chickenxp, "chickenLock", "chickenupdate",
     &catalogueSprite<&Product_Handler::ChickenSp>, Look::LockPicture, true},
    {"Fries", "friesprice", Preferences::friesxp, "friesLock", nullptr,
     &catalogueSprite<&Product_Handler::FriesSp>, Look::Unchanged, false},
    {"T2Fish", "t2Fishprice", Preferences::t2Fishxp, "t2FishLock", "t2Fishupdate", nullptr,
     Look::Hidden, true},
}};

}  // namespace

const BatchItemRow* findBatchItemRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}
