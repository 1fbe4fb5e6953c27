#include "upgrades/Upgrade.h"

#include "upgrades/UpgradeManager.h"

void Upgrade::fields(eng::FieldIO& io) {
    io("upgradeManager", upgradeManager)("upgradeItemName", upgradeItemName)("islocked", islocked)(
        "coinPrice", coinPrice)("gemPrice", gemPrice)("upgradeNumber", upgradeNumber)(
        "quantity", quantity)("advantage", advantage)("xpIncrease", xpIncrease)(
        "updateBt", updateBt)("upgradeItemImage", upgradeItemImage)(
        "upgradeItemTxt", upgradeItemTxt)("coinPriceTxt", coinPriceTxt)(
        "gemPriceTxt", gemPriceTxt)("quantityTxt", quantityTxt)("advantageTxt", advantageTxt)(
        "xpIncreaseTxt", xpIncreaseTxt)("lockText", lockText)("UpgardeSps", UpgardeSps)(
        "UpgardeSentSps", UpgardeSentSps);
}
