/*
 * Upgrade row looked up as T2SteakSauseUpgrade, spelled as in the table.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SteakSauseUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SteakSauseUpgrade, TableUpgrade)
};
