/*
 * Adds no code to CookingItem; its values are in the HotPatty row.
 */
#pragma once
#include "kitchen/CookingItem.h"

class HotPatty : public CookingItem {
    ENG_COMPONENT(HotPatty, CookingItem)
};
