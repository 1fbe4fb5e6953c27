/*
 * Handles press and release of an ingredient. On a dispenser the press makes a copy, kept in
 * ObjInstance, and the release hands that copy to the router found through itemManager; any other
 * item is handed over itself. Both steps end in TapDrag's own touch handling, which also runs when
 * the item can be neither tapped nor dragged.
 */
#include "kitchen/Item.h"

#include "engine/Engine.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Item_Manager.h"
#include "kitchen/LevelPicture.h"

void Item::fields(eng::FieldIO& io) {
    TapDrag::fields(io);
    io("itemManager", itemManager)("itemName", itemName)("price", price)("xp", xp)(
        "IsInstantiable", IsInstantiable)("ObjInstance", ObjInstance)("islocked", islocked)(
        "lockSp", lockSp)("itemsUISps", itemsUISps)("itemUpgradeInPlate", itemUpgradeInPlate);
}

void Item::OnPointerDown(const eng::PointerEvent& e) {
    DispenserPress(e);
}

void Item::OnPointerUp(const eng::PointerEvent&) {
    DispenserRelease();
}

void Item::DispenserPress(const eng::PointerEvent& e) {
    if ((IsClickAble || IsDragAble) && IsInstantiable) ObjInstance = eng::instantiate(gameObject());
    TouchPress(e);
}

void Item::DispenserRelease() {
    if (IsClickAble || IsDragAble) {
        // If the copy was destroyed between press and release, alive gives null and nothing is
        // handed over.
        eng::GameObject* handed = IsInstantiable ? ObjInstance.alive() : gameObject();
        Item_Manager* manager = itemManager.alive();
        ItemRouter* tm = manager ? manager->table_Manager.alive() : nullptr;
        if (handed && tm) {
            tm->Item_Received(handed);
        } else if (handed && IsInstantiable) {
            eng::destroy(handed);  // nobody to take it: no stray copy stays behind
        }
    }
    TouchRelease();
}

std::string Item::spriteAt(const std::vector<std::string>& list, int level) {
    // A level without a picture yields an empty string, so callers never handle a null.
    const std::string* s = levelPicture(list, level);
    return s ? *s : std::string();
}
