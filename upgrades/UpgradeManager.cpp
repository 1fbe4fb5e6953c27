/*
 * Runs purchases and rewards against the balances kept in Preferences and keeps both tabs of rows
 * in step with them. Start builds the rows; a row's click reaches ItemUpgraded, which either
 * charges, lets the row advance its level and rebuilds both tabs, or opens the panel saying what
 * is missing. Update compares the balances with those last painted, so a change made elsewhere
 * reaches the price colours without a call to this class.
 */
#include "upgrades/UpgradeManager.h"

#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "progress/Preferences.h"
#include "screens/ClickSound.h"
#include "screens/UpdateUIManager.h"
#include "upgrades/Upgrade.h"

void UpgradeManager::fields(eng::FieldIO& io) {
    io("updateUIManager", updateUIManager)("upgradesKitchen", upgradesKitchen)(
        "upgradesIngredients", upgradesIngredients)("shopPannel", shopPannel)(
        "shopTitle", shopTitle)("shopMessage", shopMessage)("videoOffer", videoOffer)("gemsHint",
                                                                                      gemsHint);
}

namespace {

// The order matters: MyAwake binds the elements that MyStart and UpdateStatus write to.
void build(Upgrade* row, bool loadImages) {
    row->MyAwake();
    row->MyStart();
    row->UpdateStatus();
    if (loadImages) row->LoadImages();
}

}  // namespace

void UpgradeManager::Start() {
    // Taken before a refused purchase can overwrite the text; sayWhatIsMissing puts it back when
    // coins are short but gems are not.
    if (eng::Text* t = shopMessage.alive()) videoMessage_ = t->text;
    KitchenUpgrades();
    IngredientUpgrades();
}

void UpgradeManager::Update(float) {
    if (Preferences::totalCoins() != paintedCoins_ || Preferences::totalGems() != paintedGems_)
        paintPrices();
}

void UpgradeManager::paintPrices() {
    paintedCoins_ = Preferences::totalCoins();
    paintedGems_ = Preferences::totalGems();
    for (auto* rows : {&upgradesKitchen, &upgradesIngredients})
        for (const auto& r : *rows)
            if (Upgrade* row = r.alive()) row->paintPrices();
}

void UpgradeManager::ItemUpgraded(Upgrade* upgradeScript) {
    // A locked or fully upgraded row has nothing to sell: its last prices must not be taken
    // for a level that does not exist.
    Upgrade* row = upgradeScript;
    if (!row || row->islocked || row->upgradeNumber >= 2) return;
    if (!row->affordable()) {
        sayWhatIsMissing(*row);
        OpenShop();
    } else {
        // Price and experience are settled before UpgradeItems, which can reload the row's fields
        // with the next level's figures.
        Preferences::set_totalCoins(Preferences::totalCoins() - row->coinPrice);
        Preferences::set_totalGems(Preferences::totalGems() - row->gemPrice);
        Preferences::set_subXP(eng::addSaturated(Preferences::subXP(), row->xpIncrease));
        row->UpgradeItems();
        if (UpdateUIManager* ui = updateUIManager.alive()) {
            ui->MainCoinsShow();
            ui->MainGemsShow();
            ui->SubXpShow();
        }
        // Rebuilding the ingredient tab also runs LoadImages, which TableUpgrade's UpgradeItems
        // does not, so orders get the new look.
        KitchenUpgrades();
        IngredientUpgrades();
    }
    screens::playSceneClick();
}

// Expects a row that is not affordable, so when coins suffice gemsShort is above zero. For a price
// of 50 coins and 3 gems against a balance of 40 and 1, the title asks about coins, the message
// reads "You are also 2 gems short." and the videos show.
void UpgradeManager::sayWhatIsMissing(const Upgrade& row) {
    const bool coins = Preferences::totalCoins() < row.coinPrice;
    const int gemsShort = row.gemPrice - Preferences::totalGems();
    const std::string gems = std::to_string(gemsShort) + (gemsShort == 1 ? " gem" : " gems");
    if (eng::Text* t = shopTitle.alive()) t->text = coins ? "Need more coins?" : "Need more gems?";
    if (eng::Text* t = shopMessage.alive()) {
        if (gemsShort <= 0)
            t->text = videoMessage_;
        else
            t->text = (coins ? "You are also " : "You are ") + gems + " short.";
    }
    if (eng::GameObject* videos = videoOffer.alive()) videos->setActive(coins);
    if (eng::GameObject* hint = gemsHint.alive()) hint->setActive(!coins);
}

void UpgradeManager::KitchenUpgrades() {
    for (const auto& r : upgradesKitchen)
        if (Upgrade* row = r.alive()) build(row, false);
    paintPrices();
}

void UpgradeManager::IngredientUpgrades() {
    for (const auto& r : upgradesIngredients)
        if (Upgrade* row = r.alive()) build(row, true);
    paintPrices();
}

// Row prices are not repainted here; the next Update sees the changed total. CloseShop also plays
// the click.
void UpgradeManager::CoinsReward(int a) {
    Preferences::set_totalCoins(eng::addSaturated(Preferences::totalCoins(), a));
    if (UpdateUIManager* ui = updateUIManager.alive()) ui->MainCoinsShow();
    CloseShop();
}

void UpgradeManager::GemsReward(int a) {
    Preferences::set_totalGems(eng::addSaturated(Preferences::totalGems(), a));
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
