/*
 * Answers two lookups from constant tables: a machine's row by class name and its batch timing by
 * upgrade level. Both give a pointer into static storage, or null when nothing matches.
 */
#include "kitchen/BatchMakerRow.h"

#include <array>

namespace {

const std::array<BatchMakerRow, 3> kRows{{
    {catalogue::keysOf("ChickenStoveUpgrade"), "ChickenMaker", "chickenMakerSps", "chickenTut",
     "T1_D1"},
    {catalogue::keysOf("FriesStoveUpgrade"), "FriesMaker", "friesMakerSps", "friesTut", "T1_F1"},
    {catalogue::keysOf("T2FishStoveUpgrade"), "T2FishMaker", "chickenMakerSps", "t2Fishtut",
     "T2_F1"},
}};

const std::array<BatchTiming, 3> kTimings{{{1, 7.0f}, {2, 5.0f}, {3, 3.0f}}};

}  // namespace

const BatchMakerRow* findBatchMakerRow(std::string_view className) {
    for (const auto& row : kRows)
        if (className == row.className) return &row;
    return nullptr;
}

const BatchTiming* batchTimingAt(int upgradeLevel) {
    // Level 2 gives 3 copies in 3 seconds; level 3 or -1 gives null.
    if (upgradeLevel < 0 || upgradeLevel >= static_cast<int>(kTimings.size())) return nullptr;
    return &kTimings[static_cast<size_t>(upgradeLevel)];
}
