/*
 * Upgrade row that takes its behaviour from TableUpgrade, looked up as CakeUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class CakeUpgrade : public TableUpgrade {
    ENG_COMPONENT(CakeUpgrade, TableUpgrade)
};
