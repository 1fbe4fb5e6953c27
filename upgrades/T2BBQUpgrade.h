/*
 * Upgrade row that TableUpgrade fills from the line named T2BBQUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BBQUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BBQUpgrade, TableUpgrade)
};
