/*
 * Draws one row from its plain figures: MyAwake finds the display elements among the row's
 * children, statusShow and statusHide fill or hide the figures, lockShow and lockHide switch the
 * lock, and paintPrices colours the prices by the player's balance. MyAwake has to run first,
 * since the others write through the references it binds. A missing element is skipped, so a row
 * with fewer parts still draws.
 */
#include "upgrades/Upgrade.h"

#include "progress/Preferences.h"
#include "upgrades/UpgradeManager.h"

void Upgrade::fields(eng::FieldIO& io) {
    io("upgradeManager", upgradeManager)("upgradeItemName", upgradeItemName)("islocked", islocked)(
        "coinPrice", coinPrice)("gemPrice", gemPrice)("upgradeNumber", upgradeNumber)(
        "quantity", quantity)("advantage", advantage)("xpIncrease", xpIncrease)(
        "updateBt", updateBt)("upgradeItemImage", upgradeItemImage)(
        "upgradeItemTxt", upgradeItemTxt)("coinPriceTxt", coinPriceTxt)("gemPriceTxt", gemPriceTxt)(
        "quantityTxt", quantityTxt)("advantageTxt", advantageTxt)("xpIncreaseTxt", xpIncreaseTxt)(
        "lockText", lockText)("UpgardeSps", UpgardeSps)("UpgardeSentSps", UpgardeSentSps)(
        "updateBtSps", updateBtSps);
}

namespace {

// A missing row, child or component alike gives null, which MyAwake stores as an empty reference.
template <class T>
T* childComponent(eng::GameObject* row, size_t index) {
    eng::GameObject* c = row ? row->child(index) : nullptr;
    return c ? c->get<T>() : nullptr;
}

eng::GameObject* objectOf(const eng::Component* c) {
    return c ? c->gameObject() : nullptr;
}

void show(eng::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void show(const eng::Component* c, bool on) {
    show(objectOf(c), on);
}

void write(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.alive()) text->text = s;
}

}  // namespace

// Replaces whatever references the scene fields held, and runs again on each rebuild, so the order
// of the children is what counts.
void Upgrade::MyAwake() {
    eng::GameObject* row = gameObject();
    upgradeItemImage = childComponent<eng::Image>(row, 0);
    upgradeItemTxt = childComponent<eng::Text>(row, 1);
    eng::GameObject* xp = row->child(2);
    xpIncreaseTxt = xp ? childComponent<eng::Text>(xp, 0) : nullptr;
    quantityTxt = childComponent<eng::Text>(row, 3);
    advantageTxt = childComponent<eng::Text>(row, 4);
    coinPriceTxt = childComponent<eng::Text>(row, 5);
    gemPriceTxt = childComponent<eng::Text>(row, 6);
    updateBt = row->child(7);
    eng::GameObject* lock = row->child(8);
    lockText = lock ? childComponent<eng::Text>(lock, 1) : nullptr;
}

// Index 2 here and 8 in lockBox repeat positions used by MyAwake; moving a child means changing
// both places.
eng::GameObject* Upgrade::xpBox() const {
    return gameObject()->child(2);
}
eng::GameObject* Upgrade::lockBox() const {
    return gameObject()->child(8);
}

void Upgrade::statusShow() {
    show(xpBox(), true);
    write(xpIncreaseTxt, " +" + std::to_string(xpIncrease));
    write(quantityTxt, std::to_string(quantity));
    write(advantageTxt, std::to_string(advantage));
    write(coinPriceTxt, std::to_string(coinPrice));
    write(gemPriceTxt, std::to_string(gemPrice));
    if (eng::Image* im = upgradeItemImage.alive())
        if (upgradeNumber >= 0 && upgradeNumber < static_cast<int>(UpgardeSps.size()))
            im->sprite = UpgardeSps[static_cast<size_t>(upgradeNumber)];
    // A figure of zero is hidden rather than shown as 0: a row costing 80 coins and 0 gems shows
    // its coin price alone. A subclass may rewrite the texts afterwards, but the numbers settle
    // visibility here.
    show(coinPriceTxt.alive(), coinPrice > 0);
    show(gemPriceTxt.alive(), gemPrice > 0);
    show(quantityTxt.alive(), quantity > 0);
    show(advantageTxt.alive(), advantage > 0);
    paintPrices();
}

// Leaves the upgrade button alone; lockShow or the caller hides it. The picture follows
// upgradeNumber, so that has to be set before the call.
void Upgrade::statusHide() {
    show(xpBox(), false);
    show(coinPriceTxt.alive(), false);
    show(gemPriceTxt.alive(), false);
    show(quantityTxt.alive(), false);
    show(advantageTxt.alive(), false);
    if (eng::Image* im = upgradeItemImage.alive())
        if (upgradeNumber >= 0 && upgradeNumber < static_cast<int>(UpgardeSps.size()))
            im->sprite = UpgardeSps[static_cast<size_t>(upgradeNumber)];
}

void Upgrade::lockShow() {
    show(lockBox(), true);
    show(updateBt.alive(), false);
    show(upgradeItemImage.alive(), false);
}

void Upgrade::lockHide() {
    show(lockBox(), false);
    show(updateBt.alive(), true);
    show(upgradeItemImage.alive(), true);
}

// Each price is judged against its own balance, while the button needs both: with 100 coins and 2
// gems, a price of 80 coins and 3 gems leaves the coins in kPriceInk, turns the gems red and gives
// the button updateBtSps[0].
void Upgrade::paintPrices() {
    auto paint = [](const eng::Ref<eng::Text>& t, bool affordable) {
        if (eng::Text* text = t.alive()) text->color = affordable ? kPriceInk : kShortRed;
    };
    paint(coinPriceTxt, Preferences::totalCoins() >= coinPrice);
    paint(gemPriceTxt, Preferences::totalGems() >= gemPrice);
    eng::GameObject* bt = updateBt.alive();
    if (auto* im = bt ? bt->get<eng::Image>() : nullptr; im && updateBtSps.size() == 2)
        im->sprite = updateBtSps[affordable() ? 1 : 0];
}

// A balance equal to the price is enough. ItemUpgraded relies on this test to keep its
// subtractions from going below zero.
bool Upgrade::affordable() const {
    return Preferences::totalCoins() >= coinPrice && Preferences::totalGems() >= gemPrice;
}
