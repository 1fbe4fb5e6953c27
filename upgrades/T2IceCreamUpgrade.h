/*
 * Upgrade row whose keys and prices are looked up under T2IceCreamUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2IceCreamUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2IceCreamUpgrade, TableUpgrade)
};
