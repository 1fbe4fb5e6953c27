#include "upgrades/UpgradeManager.h"

#include "progress/Preferences.h"
#include "upgrades/Upgrade.h"
#include "screens/ClickSound.h"
#include "screens/UpdateUIManager.h"

void UpgradeManager::fields(eng::FieldIO& io) {
    io("updateUIManager", updateUIManager)("upgradesKitchen", upgradesKitchen)(
        "upgradesIngredients", upgradesIngredients)("shopPannel", shopPannel);
}

// Purchases and the rows come with the upgrade rows themselves.
void UpgradeManager::ItemUpgraded(Upgrade*) {}
void UpgradeManager::KitchenUpgrades() {}
void UpgradeManager::IngredientUpgrades() {}

void UpgradeManager::CoinsReward(int a) {
    Preferences::set_totalCoins(Preferences::totalCoins() + a);
    if (UpdateUIManager* ui = updateUIManager.alive()) ui->MainCoinsShow();
    CloseShop();
}

void UpgradeManager::GemsReward(int a) {
    Preferences::set_totalGems(Preferences::totalGems() + a);
    if (UpdateUIManager* ui = updateUIManager.alive()) ui->MainGemsShow();
    CloseShop();
}

void UpgradeManager::OpenShop() {
    if (eng::GameObject* shop = shopPannel.alive()) shop->setActive(true);
}

void UpgradeManager::CloseShop() {
    if (eng::GameObject* shop = shopPannel.alive()) shop->setActive(false);
    screens::playSceneClick();
}
