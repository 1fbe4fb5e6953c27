/*
 * Upgrade row named ChickenStoveUpgrade so that TableUpgrade can find its figures.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class ChickenStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(ChickenStoveUpgrade, TableUpgrade)
};
