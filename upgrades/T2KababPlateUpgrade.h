/*
 * Upgrade row whose class name, T2KababPlateUpgrade, selects its table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2KababPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2KababPlateUpgrade, TableUpgrade)
};
