/*
 * Offers an item to the stoves in list order; one that finds no place is logged and destroyed.
 */
#include "kitchen/Stove_Manager.h"

#include <cstdio>

#include "engine/Engine.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Stove.h"

void Stove_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("stoves", stoves);
}

void Stove_Manager::Item_SentDown(eng::GameObject* item) {
    if (!item) return;
    for (auto& ref : stoves) {
        Stove* s = ref.alive();
        if (s && !s->Stove_is_Busy && !s->islocked && s->Cooks(item))
            return s->Place_On_Stove(item);
    }
    // The name is read before destroy, while the object is surely still there.
    std::fprintf(stderr, "Destroyed Obj is: %s\n", item->name.c_str());
    eng::destroy(item);
}
