/*
 * Upgrade row looked up as T2BBQSauseUpgrade, spelled as in the table.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BBQSauseUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BBQSauseUpgrade, TableUpgrade)
};
