/*
 * Upgrade row that reads its keys and figures as T2KababStoveUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2KababStoveUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2KababStoveUpgrade, TableUpgrade)
};
