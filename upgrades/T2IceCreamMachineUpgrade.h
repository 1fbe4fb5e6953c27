/*
 * Upgrade row that takes its behaviour from TableUpgrade, looked up as T2IceCreamMachineUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2IceCreamMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2IceCreamMachineUpgrade, TableUpgrade)
};
