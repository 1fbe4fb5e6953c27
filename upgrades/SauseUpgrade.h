/*
 * Upgrade row looked up as SauseUpgrade, a spelling the table must share.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class SauseUpgrade : public TableUpgrade {
    ENG_COMPONENT(SauseUpgrade, TableUpgrade)
};
