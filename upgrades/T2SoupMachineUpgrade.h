/*
 * Upgrade row that differs from TableUpgrade by its lookup name, T2SoupMachineUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SoupMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SoupMachineUpgrade, TableUpgrade)
};
