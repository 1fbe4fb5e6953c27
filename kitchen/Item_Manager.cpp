/*
 * When the scene starts, calls UpgradeItself on the listed items and then on the ready items,
 * skipping destroyed ones; afterwards it only passes objects on to the router.
 */
#include "kitchen/Item_Manager.h"

#include "kitchen/Item.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/ReadyToServe.h"

void Item_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("item", item)("readyItems", readyItems);
}

void Item_Manager::Start() {
    for (auto& ref : item)
        if (Item* i = ref.alive()) i->UpgradeItself();
    for (auto& ref : readyItems)
        if (ReadyToServe* r = ref.alive()) r->UpgradeItself();
}

void Item_Manager::Item_SentTop(eng::GameObject* obj) {
    if (ItemRouter* tm = table_Manager.alive(); tm && obj) tm->Item_Received(obj);
}
