/*
 * Holds the filling machines' keys and effect children by class name, and the machine count and
 * fill time by upgrade level.
 */
#include "kitchen/FillingMachineRow.h"

namespace {

const std::array<FillingMachineRow, 3> kRows{{
    {"CoffeeMaker",
     "coffeeMachineLock",
     "coffeeMachineupdate",
     "coffeeupdate",
     {1, 1, 1},
     1,
     false},
    {"T2IceCreamMaker",
     "t2IceCreamMachineLock",
     "t2IceCreamMachineupdate",
     "t2IceCreamupdate",
     {1, 2, 1},
     -1,
     true},
    {"T2JuiceMaker",
     "T2JuiceMachineLock",
     "T2JuiceMachineupdate",
     "T2Juiceupdate",
     {1, 2, 3},
     -1,
     true},
}};

// The position is the upgrade level: level 0 means one machine at 7 seconds, level 2 three
// machines at 3 seconds.
const std::array<MachineTiming, 3> kTimings{{{1, 7.0f}, {2, 5.0f}, {3, 3.0f}}};

}  // namespace

const FillingMachineRow* findFillingMachineRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

const MachineTiming* machineTimingAt(int upgradeLevel) {
    // Negative levels are refused before the cast, which would turn them into huge indexes.
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(kTimings.size())) return nullptr;
    return &kTimings[static_cast<size_t>(upgradeLevel)];
}
