/*
 * Upgrade row that draws its keys and figures from the T2BBQPlateUpgrade line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BBQPlateUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BBQPlateUpgrade, TableUpgrade)
};
