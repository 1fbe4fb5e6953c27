/*
 * Upgrade row tied to its table line by the name T2FishUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2FishUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2FishUpgrade, TableUpgrade)
};
