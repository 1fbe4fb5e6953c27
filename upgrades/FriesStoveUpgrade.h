/*
 * Upgrade row whose lookup name in the upgrade table is FriesStoveUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class FriesStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(FriesStoveUpgrade, TableUpgrade)
};
