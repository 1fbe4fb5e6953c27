/*
 * Repeats the upgrade step for the listed live machines, which also run it in their own Start, and
 * passes items to the holders.
 */
#include "kitchen/Maker_Manager.h"

#include "kitchen/ItemRouter.h"
#include "kitchen/Maker.h"

void Maker_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("maker", maker);
}

void Maker_Manager::Start() {
    for (auto& m : maker)
        if (Maker* machine = m.alive()) machine->UpgradeItself();
}

void Maker_Manager::Item_SentTop(eng::GameObject* obj) {
    if (ItemRouter* tm = table_Manager.alive()) tm->sendItemsOnHolders(obj);
}
