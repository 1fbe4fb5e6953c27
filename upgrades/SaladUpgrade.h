/*
 * Upgrade row that gives TableUpgrade the name SaladUpgrade to look up.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class SaladUpgrade : public TableUpgrade {
    ENG_COMPONENT(SaladUpgrade, TableUpgrade)
};
