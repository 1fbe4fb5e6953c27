/*
 * Upgrade row whose name, T2SteakSaladUpgrade, must match its table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SteakSaladUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SteakSaladUpgrade, TableUpgrade)
};
