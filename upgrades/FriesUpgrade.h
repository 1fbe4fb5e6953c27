/*
 * Upgrade row that differs from TableUpgrade by its lookup name, FriesUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class FriesUpgrade : public TableUpgrade {
    ENG_COMPONENT(FriesUpgrade, TableUpgrade)
};
