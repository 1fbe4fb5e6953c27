/*
 * Gives a cooking item to the first steamer in list order that can take it; with none, the item is
 * left untouched.
 */
#include "kitchen/Steamer_Manager.h"

#include "kitchen/CookingItem.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Steamer.h"

void Steamer_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("steamer", steamer);
}

void Steamer_Manager::Item_SentDown(eng::GameObject* item) {
    if (!item || !item->get<CookingItem>()) return;
    for (auto& ref : steamer) {
        Steamer* s = ref.alive();
        // IsTrigger is required too, so a free, open steamer is passed over while it is false.
        if (s && !s->Steamer_is_Busy && !s->islocked && s->IsTrigger)
            return s->Place_On_Steamer(item);
    }
}
