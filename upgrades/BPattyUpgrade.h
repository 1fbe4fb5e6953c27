/*
 * Upgrade row that finds its table line as BPattyUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class BPattyUpgrade : public TableUpgrade {
    ENG_COMPONENT(BPattyUpgrade, TableUpgrade)
};
