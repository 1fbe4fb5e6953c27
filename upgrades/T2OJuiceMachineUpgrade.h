/*
 * Upgrade row whose lookup name in the upgrade table is T2OJuiceMachineUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2OJuiceMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2OJuiceMachineUpgrade, TableUpgrade)
};
