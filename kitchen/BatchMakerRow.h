#pragma once
// The batch machines (chicken fryer, fries fryer, fish fryer) differ only in these values.
#include <string_view>

#include "catalogue/Items.h"

struct BatchMakerRow : catalogue::ItemKeys {
    const char* className;
    const char* picturesField;  // name of the machine's picture list, by upgrade level
    const char* hintKey;        // the machine's hint plays while this key is 0
    const char* hintId;
};

const BatchMakerRow* findBatchMakerRow(std::string_view className);

// Copies per batch and seconds per batch by upgrade level; other levels keep the scene's values.
struct BatchTiming {
    int copies;
    float seconds;
};
const BatchTiming* batchTimingAt(int upgradeLevel);
