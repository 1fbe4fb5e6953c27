/*
 * Runs a cookable item from the row found by its type name, combined with values stored in
 * Preferences. Start sets price and xp, UpgradeItself applies either the unlocked or the locked
 * state, and TutPlay shows the hint. Without a row these three change nothing.
 */
#include "kitchen/CookingItem.h"

#include "engine/Engine.h"
#include "kitchen/CookingItemRow.h"
#include "kitchen/KitchenPicture.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"
#include "progress/Preferences.h"

void CookingItem::fields(eng::FieldIO& io) {
    Item::fields(io);
    io("isCooked", isCooked)("isBurned", isBurned)("isCooking", isCooking)(
        "uncookSprite", uncookSprite)("cookedSprite", cookedSprite)("burnSprite", burnSprite)(
        "plateSp", plateSp)("StoveType", StoveType)("steamer", steamer)("uncooksps", uncooksps)(
        "cookedsps", cookedsps)("burnsps", burnsps);
}

const CookingItemRow* CookingItem::row() const {
    return findCookingItemRow(typeName());
}

int CookingItem::upgradeLevel() const {
    const CookingItemRow* r = row();
    return r ? Preferences::getInt(r->upgradeKey) : 0;
}

void CookingItem::Start() {
    if (const CookingItemRow* r = row()) {
        price = Preferences::getInt(r->priceKey);
        xp = r->xp;
    }
}

void CookingItem::UpgradeItself() {
    const CookingItemRow* r = row();
    if (!r) return;
    if (Preferences::getInt(r->lockKey) == 1) {
        int level = upgradeLevel();
        // An empty result from spriteAt leaves the current sprite in place, so a level without a
        // picture does not blank it.
        auto pick = [level](std::string& into, const std::vector<std::string>& list) {
            if (std::string s = spriteAt(list, level); !s.empty()) into = s;
        };
        if (std::string s = spriteAt(itemsUISps, level); !s.empty())
            kitchenPicture::set(gameObject(), s);
        pick(uncookSprite, uncooksps);
        pick(cookedSprite, cookedsps);
        pick(burnSprite, burnsps);
        // A catalogue function in the row takes precedence over the itemUpgradeInPlate list.
        if (r->cataloguePlateSp) {
            plateSp = r->cataloguePlateSp();
        } else {
            pick(plateSp, itemUpgradeInPlate);
        }
        islocked = false;
        IsClickAble = true;
        if (kitchenTutorial::opensAtStart(r->taughtOnLevel, Preferences::getInt(r->openKey)))
            setTouchArea(true);
        // TutPlay checks hintKey again when the delay ends, so a hint whose key became nonzero
        // meanwhile is skipped.
        if (r->hintOnUnlock) eng::after(this, kHintDelaySeconds, [this] { TutPlay(); });
    } else {
        islocked = true;
        IsClickAble = false;
        if (r->hiddenWhenLocked) {
            gameObject()->setActive(false);
        } else {
            kitchenPicture::set(gameObject(), lockSp);
        }
    }
}

void CookingItem::TutPlay() {
    const CookingItemRow* r = row();
    // A null hintKey means the item has no hint, and it must be ruled out before the key is read.
    if (!r || !r->hintKey || Preferences::getInt(r->hintKey) != 0) return;
    kitchenTutorial::offThenPlay(r->hintId);
    setTouchArea(true);
}

void CookingItem::OnPointerUp(const eng::PointerEvent&) {
    // While cooking, a tap neither releases the dispenser nor switches the tutorial off.
    if (isCooking) return;
    DispenserRelease();
    if (const CookingItemRow* r = row(); r && Preferences::getInt(r->releaseKey) == 1)
        kitchenTutorial::off();
}

// Clearing the reference after the reset makes a second call harmless: it finds no stove and
// cannot reset one that another item has since taken.
void CookingItem::freeStove() {
    if (Stove* s = StoveType.alive()) s->Stove_Reset();
    StoveType.reset();
}

void CookingItem::freeSteamer() {
    if (Steamer* s = steamer.alive()) s->Stove_Reset();
    steamer.reset();
}

void CookingItem::OnServingAction() {
    freeStove();
    eng::destroy(gameObject());
}
