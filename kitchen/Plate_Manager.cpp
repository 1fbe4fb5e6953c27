/*
 * Sorts an incoming object by its component: a CookingItem is offered as a main item, a PlateAddOn
 * as bread or add-on, and anything else is ignored. Plates are asked in list order, so that order
 * sets the priority.
 */
#include "kitchen/Plate_Manager.h"

#include "engine/Engine.h"
#include "kitchen/CookingItem.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Plate.h"
#include "kitchen/PlateAddOn.h"

void Plate_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("plates", plates);
}

void Plate_Manager::Item_SentDown(eng::GameObject* item) {
    if (!item) return;
    if (item->get<CookingItem>()) {
        // A main item nobody takes stays where it is, still cooking or burning.
        for (auto& ref : plates)
            if (Plate* p = ref.alive(); p && p->TakesMainItem(item))
                return p->MainItem1Placed(item);
        return;
    }
    if (!item->get<PlateAddOn>()) return;
    for (auto& ref : plates) {
        Plate* p = ref.alive();
        if (!p) continue;
        if (p->TakesBread(item)) return p->Place_On_Plate(item);
        if (p->TakesAddOn(item)) return p->PlaceAddOn(item);
    }
    // No plate took this add-on copy, so it is thrown away; callers must not use item afterwards.
    eng::destroy(item);
}
