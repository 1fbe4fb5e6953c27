/*
 * Upgrade row tied to its table line by the name BurgerStoveUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class BurgerStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(BurgerStoveUpgrade, TableUpgrade)
};
