/*
 * A constant table of the cup classes, searched by exact class name; the row returned belongs to
 * the table, and an unlisted name gives null, which callers must check for.
 */
#include "kitchen/CupRow.h"

#include <array>

#include "progress/Preferences.h"

namespace {

const std::array<CupRow, 3> kRows{{
    {catalogue::keysOf("CoffeeUpgrade"), "Coffee", "coffeeTut"},
    {catalogue::keysOf("T2IceCreamUpgrade"), "T2IceCream", "t2Icecreamtut"},
    {catalogue::keysOf("T2JuiceUpgrade"), "T2Juice", "T2Juicetut"},
}};

}  // namespace

const CupRow* findCupRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}
