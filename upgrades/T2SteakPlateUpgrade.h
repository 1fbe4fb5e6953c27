/*
 * Upgrade row that finds its prices and keys as T2SteakPlateUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SteakPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SteakPlateUpgrade, TableUpgrade)
};
