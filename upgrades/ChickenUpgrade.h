/*
 * Upgrade row with TableUpgrade's behaviour and the table line for ChickenUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class ChickenUpgrade : public TableUpgrade {
    ENG_COMPONENT(ChickenUpgrade, TableUpgrade)
};
