/*
 * Upgrade row that reads its keys and figures as CoffeeUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class CoffeeUpgrade : public TableUpgrade {
    ENG_COMPONENT(CoffeeUpgrade, TableUpgrade)
};
