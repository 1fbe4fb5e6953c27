#pragma once
// The items the batch machines make (chicken, fries, fish) differ only in these values.
#include <string>
#include <string_view>

#include "catalogue/Items.h"

// upgradeKey null: the tray keeps its scene picture.
struct BatchItemRow : catalogue::ItemKeys {
    enum class LockedLook { LockPicture, Unchanged, Hidden };

    const char* className;
    // The catalogue picture each copy gets; null: the copy's look comes from FishPlateSps.
    std::string (*catalogueReadySp)();
    LockedLook lockedLook;
    bool trayStartsMaker;  // a tap on the tray starts its machine
};

const BatchItemRow* findBatchItemRow(std::string_view className);
