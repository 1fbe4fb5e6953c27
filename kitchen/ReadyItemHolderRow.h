#pragma once
// The holder kinds (chicken, fries, fish) differ only in these values, one row per class.
#include <string_view>

#include "catalogue/Items.h"

namespace eng {
class Component;
}

struct ReadyItemHolderRow : catalogue::ItemKeys {
    const char* className;
    const char* takes;   // the ready-item class it holds
    bool lockPicture;    // locked look: the picture lockSp; else the picture stays
    bool hidesWhenBusy;  // its own picture is hidden while it holds a copy
};

const ReadyItemHolderRow* findHolderRow(std::string_view className);
// The row of the holder kind that takes this ready item, or null when none does.
const ReadyItemHolderRow* findHolderRowFor(const eng::Component& readyItem);
