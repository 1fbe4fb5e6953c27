/*
 * Holds a cooking item off the stove until it is taken away. Placing it frees its stove, parents
 * it to the steamer and blocks dragging; after a short delay IsDragTrue makes it the steamer's
 * sibling and lets it be dragged. The overlap callbacks keep IsTrigger, which Steamer_Manager
 * requires before it places anything. Children are found by index: 0 is the lock look, 1 is shown
 * while an item is held.
 */
#include "kitchen/Steamer.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Stove.h"
#include "progress/Preferences.h"

void Steamer::fields(eng::FieldIO& io) {
    io("Steamer_is_Busy", Steamer_is_Busy)("Item_On_Steamer", Item_On_Steamer)(
        "Place_Position", Place_Position)("islocked", islocked)("steamernumber", steamernumber)(
        "IsTrigger", IsTrigger);
}

void Steamer::Start() {
    eng::Vec3 p = gameObject()->position();
    Place_Position = {p.x, p.y};
    UpgradeItself();
}

void Steamer::UpgradeItself() {
    // With steamerLock at 1 and steamerupdate at 2, steamer number 2 is open and number 3 stays
    // locked.
    islocked = !(Preferences::steamerLock() == 1 && Preferences::steamerupdate() >= steamernumber);
    if (islocked)
        if (eng::GameObject* lockLook = gameObject()->child(0)) lockLook->setActive(true);
}

void Steamer::OnOverlapEnter(eng::BoxCollider* other) {
    if (other && other->gameObject()->get<CookingItem>()) IsTrigger = true;
}

void Steamer::OnOverlapExit(eng::BoxCollider* other) {
    if (other && other->gameObject()->get<CookingItem>()) IsTrigger = false;
}

void Steamer::Place_On_Steamer(eng::GameObject* obj) {
    Item_On_Steamer = obj;
    auto* item = obj->get<CookingItem>();
    // An item with no StoveType is not moved and does not make the steamer busy.
    if (item && item->StoveType.get()) {
        item->IsDragAble = false;
        obj->setPosition({Place_Position.x, Place_Position.y, 0});
        item->steamer = this;
        obj->setParent(gameObject());
        obj->localScale = {1, 1, 1};
        Steamer_is_Busy = true;
        item->freeStove();
        eng::after(this, kDragDelaySeconds, [this] { IsDragTrue(); });
        if (eng::GameObject* holding = gameObject()->child(1)) holding->setActive(true);
    }
    SortingLayerReset(obj);
}

void Steamer::IsDragTrue() {
    eng::GameObject* obj = Item_On_Steamer.alive();
    auto* item = obj ? obj->get<CookingItem>() : nullptr;
    // The item may have gone, or Stove_Reset may have run, during the delay; then there is nothing
    // to release.
    if (!item) return;
    item->IsDragAble = true;
    obj->setParent(gameObject()->parent());
    obj->localScale = {1, 1, 1};
}

void Steamer::Stove_Reset() {
    Steamer_is_Busy = false;
    Item_On_Steamer.reset();
    if (eng::GameObject* holding = gameObject()->child(1)) holding->setActive(false);
}

void Steamer::SortingLayerReset(eng::GameObject* obj) {
    if (auto* g = obj ? obj->get<eng::Graphic>() : nullptr) g->sortingLayer = "Default";
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        if (auto* g = gameObject()->child(i)->get<eng::Graphic>()) g->sortingLayer = "Default";
}
