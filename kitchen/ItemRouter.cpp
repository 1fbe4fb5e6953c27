/*
 * Sorts a released object by its components and cooking flags into an ItemKind, then deliver
 * offers it to the stations registered for that kind. Objects that are no cooking item, add-on or
 * order go nowhere.
 */
#include "kitchen/ItemRouter.h"

#include "kitchen/CookingItem.h"
#include "kitchen/OrderServing.h"
#include "kitchen/PlateAddOn.h"

void ItemRouter::Item_Sent(eng::GameObject* obj) {
    if (!obj) return;
    auto* cooking = obj->get<CookingItem>();
    if (!cooking) {
        if (obj->get<PlateAddOn>()) {
            deliver(ItemKind::AddOn, obj);
        } else if (obj->get<OrderServing>()) {
            deliver(ItemKind::Serving, obj);
        }
        return;
    }
    // An item still cooking has neither flag set, so it counts as uncooked too.
    if (!cooking->isCooked && !cooking->isBurned) {
        deliver(ItemKind::Uncooked, obj);
    } else if (cooking->isCooked && !cooking->isBurned) {
        deliver(ItemKind::Cooked, obj);
    } else if (cooking->isCooked && cooking->isBurned) {
        deliver(ItemKind::Trash, obj);
    }
}

void ItemRouter::IteminTrash(eng::GameObject* item) {
    if (item && item->get<OrderServing>()) deliver(ItemKind::Trash, item);
}

void ItemRouter::sendItemsOnHolders(eng::GameObject* item) {
    deliver(ItemKind::Made, item);
}

void ItemRouter::deliver(ItemKind kind, eng::GameObject* item) {
    // A station's take may register another station: walk a copy.
    const std::vector<Station> stations = stations_;
    // A take returns nothing, so the loop cannot stop at the first taker: each live station of the
    // kind is offered the item and must itself decide whether to accept it.
    for (const Station& s : stations)
        if (s.kind == kind)
            if (eng::Component* c = s.station.alive()) s.take(*c, item);
}
