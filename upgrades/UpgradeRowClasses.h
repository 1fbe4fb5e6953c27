#pragma once
// Adds the row class of that name to an object: the upgrade screen builds its rows from the table.
#include <string_view>

#include "engine/GameObject.h"

class TableUpgrade;

// nullptr for a name that is no row class.
TableUpgrade* addUpgradeRow(eng::GameObject* obj, std::string_view className);
