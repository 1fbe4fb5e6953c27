/*
 * Upgrade row whose class name leads to the T2BJuiceMachineUpgrade figures.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BJuiceMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BJuiceMachineUpgrade, TableUpgrade)
};
