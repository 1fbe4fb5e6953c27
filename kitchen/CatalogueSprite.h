#pragma once
// Pictures the kitchen takes from the order catalogue, and the item name a picture stands for.
#include <string>

#include "catalogue/Product_Handler.h"

template <std::string Product_Handler::*Field>
std::string catalogueSprite() {
    Product_Handler* p = Product_Handler::instance.alive();
    return p ? p->*Field : std::string();
}

// Upgrade looks are named "<item>_L1", "<item>_L2"; a plate records the item, not the look.
std::string itemNameOfPicture(const std::string& picture);
