/*
 * Upgrade row whose figures come from the BPlateUpgrade table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class BPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(BPlateUpgrade, TableUpgrade)
};
