/*
 * Turns stored progress into what a row shows: the lock key picks locked or open, the level key
 * picks which step's figures are copied into the inherited fields, and the base class draws them.
 * A purchase leaves through clickUpgradeButton to the manager and comes back to UpgradeItems,
 * which moves the stored level on and redraws. The stored keys are the source of truth; islocked
 * and upgradeNumber are copies refreshed by UpdateStatus.
 */
#include "upgrades/TableUpgrade.h"

#include "progress/Preferences.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeRow.h"

namespace {

// A table value of kKeep leaves the figure as it stands, so a step can carry on a value set by the
// scene or an earlier step.
void set(int& figure, int value) {
    if (value != kKeep) figure = value;
}

void write(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.alive()) text->text = s;
}

}  // namespace

void TableUpgrade::fields(eng::FieldIO& io) {
    Upgrade::fields(io);
    io("maxBadge", maxBadge)("stepPips", stepPips)("pipSps", pipSps);
}

const UpgradeRow* TableUpgrade::row() const {
    return findUpgradeRow(typeName());
}

void TableUpgrade::SceneFigures() {
    const UpgradeRow* r = row();
    if (!r) return;
    coinPrice = r->steps[0].coins;
    gemPrice = r->sceneGems;
    xpIncrease = r->steps[0].xp;
    quantity = r->sceneQuantity;
    advantage = r->sceneAdvantage;
    // Until its keys are read the row shows locked: a lock key of neither 0 nor 1 changes
    // nothing, and must not leave a purchasable row behind.
    islocked = true;
}

void TableUpgrade::MyStart() {
    write(upgradeItemTxt, upgradeItemName);
}

// Needs a found row and a level of 0 or 1, both settled by UpdateStatus before the call.
void TableUpgrade::setFigures(int level) {
    const UpgradeStep& s = row()->steps[level];
    set(coinPrice, s.coins);
    set(gemPrice, s.gems);
    set(xpIncrease, s.xp);
    set(quantity, s.quantity);
    set(advantage, s.advantage);
}

void TableUpgrade::UpdateStatus() {
    const UpgradeRow* r = row();
    if (!r) return;
    const int k = Preferences::getInt(r->lockKey);
    const int u = Preferences::getInt(r->levelKey);
    if (k == 0) {
        write(lockText, r->lockMessage);
        islocked = true;
        statusHide();
        lockShow();
    } else if (k == 1) {
        islocked = false;
        lockHide();
        if (u == 0 || u == 1) {
            upgradeNumber = u;
            setFigures(u);
            statusShow();
        } else {
            // lockHide has just shown the button, so it is hidden again here. upgradeNumber is set
            // before statusHide, which picks the picture by it.
            if (eng::GameObject* bt = updateBt.alive()) bt->setActive(false);
            upgradeNumber = 2;
            statusHide();
        }
    }
    if (eng::GameObject* badge = maxBadge.alive()) badge->setActive(fullyUpgraded());
    showSteps();
}

void TableUpgrade::showSteps() {
    for (size_t i = 0; i < stepPips.size(); ++i) {
        eng::Image* pip = stepPips[i].alive();
        if (!pip) continue;
        pip->gameObject()->setActive(!islocked);
        // Pip i counts as bought when i is below the level: at level 1, pip 0 takes pipSps[1] and
        // pip 1 takes pipSps[0].
        if (pipSps.size() == 2) pip->sprite = pipSps[static_cast<int>(i) < upgradeNumber ? 1 : 0];
    }
}

void TableUpgrade::statusShow() {
    Upgrade::statusShow();
    const UpgradeRow* r = row();
    // A price row overwrites the plain number the base wrote: a stored price of 5 and an advantage
    // of 7 read "5 to 7 price".
    if (r->priceKey) {
        write(advantageTxt, std::to_string(Preferences::getInt(r->priceKey)) + " to " +
                                std::to_string(advantage) + " price");
        return;
    }
    if (r->unitsText) write(quantityTxt, std::to_string(quantity) + r->unitsText);
    if (r->fasterText) write(advantageTxt, std::to_string(advantage) + "% Faster");
}

void TableUpgrade::UpgradeItems() {
    const UpgradeRow* r = row();
    if (!r) return;
    Preferences::setInt(r->levelKey, Preferences::getInt(r->levelKey) + 1);
    // advantage still holds the bought step's figure here; UpdateStatus may replace it with the
    // next step's, so the price must be stored first.
    if (r->priceKey) Preferences::setInt(r->priceKey, advantage);
    UpdateStatus();
}

void TableUpgrade::clickUpgradeButton() {
    if (UpgradeManager* m = upgradeManager.alive()) m->ItemUpgraded(this);
}

void TableUpgrade::LoadImages() {
    const UpgradeRow* r = row();
    Product_Handler* menu = Product_Handler::instance.alive();
    if (!r || !r->orderField || !menu) return;
    const int u = Preferences::getInt(r->levelKey);
    if (u < 0) return;
    const auto level = static_cast<size_t>(u);
    // A level beyond a list cannot be drawn: the item keeps the look it has.
    if (level < UpgardeSentSps.size()) menu->*r->orderField = UpgardeSentSps[level];
    const std::vector<std::string>* back = backHalfSps();
    if (r->backField && back && level < back->size()) menu->*r->backField = (*back)[level];
}
