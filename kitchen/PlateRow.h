#pragma once
// What each plate kind takes and how it recognises its dish, one row per plate class.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Items.h"

class Plate;

struct PlateRow : catalogue::ItemKeys {
    const char* className;
    const char* breadClass;  // the first item that makes the plate busy; null: the main item does
    const char* mainClass;
    const char* mainPrefix;  // recorded before the main item's own name; null: nothing
    const char* addOnClasses[2];
    float landingRise;  // items land this far above the plate
    std::string (*recognize)(const std::vector<std::string>& plateItems);
    const char* tutKey;  // the tutorial step runs when the main item lands while this is 1
    void (*tutorialStep)(Plate& plate);
};

const PlateRow* findPlateRow(std::string_view className);
