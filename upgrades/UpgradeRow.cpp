/*
 * Looks rows up in the catalogue and turns stored levels into picture names for the order menu.
 */
#include "upgrades/UpgradeRow.h"

#include "progress/Preferences.h"

std::span<const UpgradeRow> upgradeRows() {
    return catalogue::items();
}

const UpgradeRow* findUpgradeRow(std::string_view className) {
    return catalogue::findItem(className);
}

// The level is the index into the result: "bun" gives bun, bun_L1, bun_L2. A null picture gives an
// empty list.
std::vector<std::string> upgradeLooks(const char* picture, bool looks) {
    if (!picture) return {};
    std::string p(picture);
    if (!looks) return {p, p, p};
    return {p, p + "_L1", p + "_L2"};
}

void applyUpgradeLooks(Product_Handler& menu, int restaurant) {
    for (const auto& row : catalogue::items()) {
        // A row without an orderField has no place in the menu to set, so it is passed over.
        if (row.restaurant != restaurant || !row.orderField) continue;
        int level = Preferences::getInt(row.levelKey);
        if (level < 0 || level > 2) continue;  // a level without a look keeps the current one
        menu.*row.orderField = upgradeLooks(row.orderPicture)[static_cast<size_t>(level)];
        if (row.backField)
            menu.*row.backField = upgradeLooks(row.backPicture)[static_cast<size_t>(level)];
    }
}
