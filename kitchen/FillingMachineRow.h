#pragma once
// The filling machines (coffee, ice cream, juice) differ only in these values, one row per class.
#include <array>
#include <string_view>

#include "catalogue/Items.h"

struct FillingMachineRow : catalogue::ItemKeys {
    const char* className;
    const char* pictureLevelKey;  // picks the cup's and the drink's look
    // Which child of the cup shows while filling, by picture level; -1 none.
    std::array<int, 3> effectChild;
    int effectChildOtherLevels;
    // The machine reads its own lock and fill time; else its manager does both.
    bool ownLockAndTime;
};

const FillingMachineRow* findFillingMachineRow(std::string_view className);

// Machines on the counter and their fill time by the machine upgrade level; other levels show
// no machine.
struct MachineTiming {
    int machines;
    float fillSeconds;
};
const MachineTiming* machineTimingAt(int upgradeLevel);
