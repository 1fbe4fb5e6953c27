/*
 * Runs the tray and the finished copies of a batch machine from the row that matches the object's
 * class name. Start and UpgradeItself turn saved preferences into pay, lock state and pictures; a
 * tap then either serves a ready copy or starts the machine. A class without a row gets none of
 * this.
 */
#include "kitchen/BatchItem.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/BatchItemRow.h"
#include "kitchen/LevelPicture.h"
#include "kitchen/Maker.h"
#include "kitchen/ReadyItemHolder.h"
#include "progress/Preferences.h"

void BatchItem::fields(eng::FieldIO& io) {
    ReadyToServe::fields(io);
    const BatchItemRow* r = row();
    // Field lists follow the row: Chicken exposes only chickenUISps, T2Fish both lists, Fries
    // neither.
    if (r && r->upgradeKey) io("chickenUISps", chickenUISps);
    if (r && !r->catalogueReadySp) io("FishPlateSps", FishPlateSps);
}

const BatchItemRow* BatchItem::row() const {
    return findBatchItemRow(typeName());
}

void BatchItem::Start() {
    if (const BatchItemRow* r = row()) {
        Totalprice = Preferences::getInt(r->priceKey);
        totalXp = r->xp;
    }
}

void BatchItem::UpgradeItself() {
    const BatchItemRow* r = row();
    if (!r) return;
    auto* picture = gameObject()->get<eng::SpriteRenderer>();
    // Any value but 1 means locked, and the return leaves ReadyItemSp as it was.
    if (Preferences::getInt(r->lockKey) != 1) {
        islocked = true;
        if (r->lockedLook == BatchItemRow::LockedLook::LockPicture && picture)
            picture->sprite = lockSp;
        if (r->lockedLook == BatchItemRow::LockedLook::Hidden) gameObject()->setActive(false);
        return;
    }
    islocked = false;
    int level = r->upgradeKey ? Preferences::getInt(r->upgradeKey) : 0;
    if (r->upgradeKey && picture)
        if (const std::string* look = levelPicture(chickenUISps, level)) picture->sprite = *look;
    // The catalogue result is taken even when empty, which catalogueSprite returns while no
    // Product_Handler is alive. The level list instead keeps the old look when it has no entry.
    if (r->catalogueReadySp) {
        ReadyItemSp = r->catalogueReadySp();
    } else if (const std::string* look = levelPicture(FishPlateSps, level)) {
        ReadyItemSp = *look;
    }
}

void BatchItem::OnPointerUp(const eng::PointerEvent&) {
    const BatchItemRow* r = row();
    if (islocked || !r) return;
    // Readiness is checked first, so a finished copy never restarts the machine; an unready Fries
    // tap does nothing.
    if (IsItemReady) {
        ServingRelease();
    } else if (r->trayStartsMaker) {
        if (Maker* m = maker.alive()) m->MakingStart();
    }
}

void BatchItem::OnServingAction() {
    if (ReadyItemHolder* holder = readyItemHolder.alive()) holder->Released();
    eng::destroy(gameObject());
}
