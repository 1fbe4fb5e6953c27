/*
 * Upgrade row whose figures come from the T2FishStoveUpgrade table line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2FishStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2FishStoveUpgrade, TableUpgrade)
};
