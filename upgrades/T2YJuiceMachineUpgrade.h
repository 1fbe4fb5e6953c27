/*
 * Upgrade row whose table line is chosen by the name T2YJuiceMachineUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2YJuiceMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2YJuiceMachineUpgrade, TableUpgrade)
};
