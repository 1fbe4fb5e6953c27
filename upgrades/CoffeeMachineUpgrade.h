/*
 * Upgrade row whose class name, CoffeeMachineUpgrade, selects its table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class CoffeeMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(CoffeeMachineUpgrade, TableUpgrade)
};
