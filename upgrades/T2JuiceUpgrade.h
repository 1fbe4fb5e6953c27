/*
 * Upgrade row with TableUpgrade's behaviour and the table line for T2JuiceUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2JuiceUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2JuiceUpgrade, TableUpgrade)
};
