/*
 * Upgrade row run by TableUpgrade with the figures listed for T2SteakStoveUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2SteakStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2SteakStoveUpgrade, TableUpgrade)
};
