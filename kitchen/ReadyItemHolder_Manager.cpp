/*
 * Filters out objects that no holder kind accepts, then walks the holders in list order and places
 * the item on the first match that is free and unlocked.
 */
#include "kitchen/ReadyItemHolder_Manager.h"

#include "engine/Engine.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/ReadyItemHolder.h"
#include "kitchen/ReadyItemHolderRow.h"
#include "kitchen/ReadyToServe.h"

void ReadyItemHolder_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("readyItemHolder", readyItemHolder);
}

void ReadyItemHolder_Manager::Item_SentDown(eng::GameObject* item) {
    const ReadyToServe* ready = item ? item->get<ReadyToServe>() : nullptr;
    if (!ready || !findHolderRowFor(*ready)) return;  // cups and desserts never come here
    for (auto& h : readyItemHolder) {
        ReadyItemHolder* holder = h.alive();
        if (holder && holder->Takes(item) && !holder->Holder_is_Busy && !holder->islocked) {
            holder->Place_On_Holder(item);
            return;
        }
    }
    // Reached only by an item of a holdable kind; objects turned away at the top are left alive.
    eng::destroy(item);
}
