/*
 * Upgrade row named T2JuiceMachineUpgrade so that TableUpgrade can find its figures.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2JuiceMachineUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2JuiceMachineUpgrade, TableUpgrade)
};
