#pragma once
// The upgrade screen's rows: a view over the catalogue's items, one row per row class, in
// display order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Items.h"
#include "catalogue/Product_Handler.h"

using catalogue::kKeep;
using catalogue::UpgradeStep;
using catalogue::UpgradeTab;
using UpgradeRow = catalogue::Item;

std::span<const UpgradeRow> upgradeRows();
const UpgradeRow* findUpgradeRow(std::string_view className);
// A picture's three looks: name, name_L1, name_L2 (or the name thrice).
std::vector<std::string> upgradeLooks(const char* picture, bool looks = true);

// Gives the order catalogue the current look of every ingredient of that restaurant, from the
// stored levels; a kitchen reached without its level select still shows what was bought.
void applyUpgradeLooks(Product_Handler& menu, int restaurant);
