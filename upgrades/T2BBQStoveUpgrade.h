/*
 * Upgrade row whose prices and levels belong to the T2BBQStoveUpgrade line.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BBQStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BBQStoveUpgrade, TableUpgrade)
};
