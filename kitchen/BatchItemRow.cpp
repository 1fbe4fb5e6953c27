/*
 * Maps a class name to the constant keys and looks of its batch item. The pointer returned refers
 * to static storage, so callers never free it.
 */
#include "kitchen/BatchItemRow.h"

#include <array>

#include "kitchen/CatalogueSprite.h"
#include "progress/Preferences.h"

namespace {

using Look = BatchItemRow::LockedLook;

// The fries tray looks the same at every upgrade level: it reads no upgrade key.
catalogue::ItemKeys keepsScenePicture(catalogue::ItemKeys keys) {
    keys.upgradeKey = nullptr;
    return keys;
}

// Values are positional, with the inherited keys first, so they must follow the field order of
// BatchItemRow.
const std::array<BatchItemRow, 3> kRows{{
    {catalogue::keysOf("ChickenUpgrade"), "Chicken", &catalogueSprite<&Product_Handler::ChickenSp>,
     Look::LockPicture, true},
    {keepsScenePicture(catalogue::keysOf("FriesUpgrade")), "Fries",
     &catalogueSprite<&Product_Handler::FriesSp>, Look::Unchanged, false},
    {catalogue::keysOf("T2FishUpgrade"), "T2Fish", nullptr, Look::Hidden, true},
}};

}  // namespace

const BatchItemRow* findBatchItemRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    // An unlisted name gives null, which callers must check before use.
    return nullptr;
}
