/*
 * Upgrade row that finds its table line as T2FishPlateUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2FishPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2FishPlateUpgrade, TableUpgrade)
};
