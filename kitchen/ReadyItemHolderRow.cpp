/*
 * Keeps the constant values of three holder kinds and finds a row either by the holder's class
 * name or by the ready item it should hold.
 */
#include "kitchen/ReadyItemHolderRow.h"

#include <array>

#include "engine/Component.h"

namespace {

const std::array<ReadyItemHolderRow, 3> kRows{{
    {catalogue::keysOf("ChickenStoveUpgrade"), "ChickenHolder", "Chicken", true, true},
    {catalogue::keysOf("FriesStoveUpgrade"), "FriesHolder", "Fries", false, false},
    {catalogue::keysOf("T2FishStoveUpgrade"), "T2FishHolder", "T2Fish", true, true},
}};

}  // namespace

const ReadyItemHolderRow* findHolderRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

// Asks the component with isA instead of comparing names; the first matching row wins, and null
// means no holder kind wants the item.
const ReadyItemHolderRow* findHolderRowFor(const eng::Component& readyItem) {
    for (const auto& row : kRows)
        if (readyItem.isA(row.takes)) return &row;
    return nullptr;
}
