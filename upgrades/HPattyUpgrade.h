/*
 * Upgrade row that finds its prices and keys as HPattyUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class HPattyUpgrade : public TableUpgrade {
    ENG_COMPONENT(HPattyUpgrade, TableUpgrade)
};
