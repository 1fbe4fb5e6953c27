/*
 * Upgrade row whose name, HPlateUpgrade, must match its table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class HPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(HPlateUpgrade, TableUpgrade)
};
