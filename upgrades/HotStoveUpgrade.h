/*
 * Upgrade row run by TableUpgrade with the figures listed for HotStoveUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class HotStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(HotStoveUpgrade, TableUpgrade)
};
