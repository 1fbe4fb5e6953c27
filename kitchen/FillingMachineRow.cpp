/*
 * Constant tables for the filling machines: one row per maker class, found by exact name, and the
 * machine count with fill time, found by upgrade level.
 */
#include "kitchen/FillingMachineRow.h"

namespace {

const std::array<FillingMachineRow, 3> kRows{{
    {catalogue::keysOf("CoffeeMachineUpgrade"),
     "CoffeeMaker",
     catalogue::keysOf("CoffeeUpgrade").upgradeKey,
     {1, 1, 1},
     1,
     false},
    {catalogue::keysOf("T2IceCreamMachineUpgrade"),
     "T2IceCreamMaker",
     catalogue::keysOf("T2IceCreamUpgrade").upgradeKey,
     {1, 2, 1},
     -1,
     true},
    {catalogue::keysOf("T2JuiceMachineUpgrade"),
     "T2JuiceMaker",
     catalogue::keysOf("T2JuiceUpgrade").upgradeKey,
     {1, 2, 3},
     -1,
     true},
}};

// The upgrade level is the index, so level 1 means two machines that fill in 5 seconds.
const std::array<MachineTiming, 3> kTimings{{{1, 7.0f}, {2, 5.0f}, {3, 3.0f}}};

}  // namespace

const FillingMachineRow* findFillingMachineRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

const MachineTiming* machineTimingAt(int upgradeLevel) {
    // Checked before the cast, since a negative level would turn into a huge index; -1 and 3 both
    // give null.
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(kTimings.size())) return nullptr;
    return &kTimings[static_cast<size_t>(upgradeLevel)];
}
