/*
 * Parks a finished copy on its holder and frees the place again when the copy leaves. Start fixes
 * the landing point and the lock state, the manager asks Takes before it calls Place_On_Holder,
 * and Released ends the busy state. What differs between kinds comes from the row found by class
 * name, so a class without a row takes nothing and keeps its lock flag as it was.
 */
#include "kitchen/ReadyItemHolder.h"

#include "engine/Graphics.h"
#include "kitchen/ReadyItemHolderRow.h"
#include "kitchen/ReadyToServe.h"
#include "progress/Preferences.h"

void ReadyItemHolder::fields(eng::FieldIO& io) {
    io("Holder_is_Busy", Holder_is_Busy)("Item_On_Holder", Item_On_Holder)(
        "Place_Position", Place_Position)("islocked", islocked)("holdernumber", holdernumber)(
        "lockSp", lockSp);
}

const ReadyItemHolderRow* ReadyItemHolder::row() const {
    return findHolderRow(typeName());
}

void ReadyItemHolder::Start() {
    eng::Vec3 p = gameObject()->position();
    Place_Position = {p.x, p.y};
    UpgradeItself();
}

void ReadyItemHolder::UpgradeItself() {
    const ReadyItemHolderRow* r = row();
    if (!r) return;
    // Both conditions must hold: with the lock key at 1 and upgrade level 1, holder number 1 opens
    // and number 2 stays locked.
    if (Preferences::getInt(r->lockKey) == 1 &&
        Preferences::getInt(r->upgradeKey) >= holdernumber) {
        islocked = false;
        return;
    }
    islocked = true;
    auto* picture = gameObject()->get<eng::SpriteRenderer>();
    if (r->lockPicture && picture) picture->sprite = lockSp;
}

bool ReadyItemHolder::Takes(const eng::GameObject* obj) const {
    const ReadyItemHolderRow* r = row();
    const ReadyToServe* item = obj ? obj->get<ReadyToServe>() : nullptr;
    return r && item && item->isA(r->takes);
}

// Sets the busy flag without testing it or the lock, so the caller must check both first.
void ReadyItemHolder::Place_On_Holder(eng::GameObject* obj) {
    Item_On_Holder = obj;
    ItemPlacedInHolder();
    Holder_is_Busy = true;
}

void ReadyItemHolder::ItemPlacedInHolder() {
    eng::GameObject* obj = Item_On_Holder.alive();
    if (islocked || !obj) return;
    auto* item = obj->get<ReadyToServe>();
    if (item) {
        // Clicking stays off until the copy is in place and linked to this holder.
        item->IsClickAble = false;
        item->readyItemHolder = this;
    }
    obj->setPosition({Place_Position.x, Place_Position.y, 0});
    obj->setParent(gameObject(), true);
    obj->localScale = {1, 1, 1};
    if (item) item->IsClickAble = true;
    const ReadyItemHolderRow* r = row();
    if (r && r->hidesWhenBusy) showOwnPicture(false);
}

void ReadyItemHolder::Released() {
    const ReadyItemHolderRow* r = row();
    if (r && r->hidesWhenBusy) showOwnPicture(true);
    // Item_On_Holder keeps its old reference; the manager judges a free place by this flag alone.
    Holder_is_Busy = false;
}

void ReadyItemHolder::showOwnPicture(bool on) const {
    if (auto* picture = gameObject()->get<eng::SpriteRenderer>()) picture->setEnabled(on);
}
