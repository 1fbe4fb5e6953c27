/*
 * Upgrade row whose level and lock keys are found through MustardUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class MustardUpgrade : public TableUpgrade {
    ENG_COMPONENT(MustardUpgrade, TableUpgrade)
};
