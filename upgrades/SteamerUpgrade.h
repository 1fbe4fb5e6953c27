/*
 * Upgrade row whose table line is chosen by the name SteamerUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class SteamerUpgrade : public TableUpgrade {
    ENG_COMPONENT(SteamerUpgrade, TableUpgrade)
};
