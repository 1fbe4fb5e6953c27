/*
 * A CookingItem whose type name selects its row there.
 */
#pragma once
#include "kitchen/CookingItem.h"

class BurgerPatty : public CookingItem {
    ENG_COMPONENT(BurgerPatty, CookingItem)
};
