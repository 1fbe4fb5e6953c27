/*
 * Upgrade row with TableUpgrade's logic, looked up as T2BBQSaladUpgrade.
 */
#pragma once
#include "upgrades/TableUpgrade.h"

class T2BBQSaladUpgrade : public TableUpgrade {
    ENG_COMPONENT(T2BBQSaladUpgrade, TableUpgrade)
};
