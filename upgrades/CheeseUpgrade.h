/*
 * Upgrade row whose keys and prices are looked up under CheeseUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class CheeseUpgrade : public TableUpgrade {
    ENG_COMPONENT(CheeseUpgrade, TableUpgrade)
};
