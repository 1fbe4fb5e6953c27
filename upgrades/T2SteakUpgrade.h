/*
 * Upgrade row whose level and lock keys are found through T2SteakUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SteakUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SteakUpgrade, TableUpgrade)
};
