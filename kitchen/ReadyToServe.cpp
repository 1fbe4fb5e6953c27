/*
 * Registers the item's maker, holder, readiness and lock fields by name, after those of its
 * OrderServing base.
 */
#include "kitchen/ReadyToServe.h"

#include "engine/GameObject.h"
#include "kitchen/Maker.h"
#include "kitchen/ReadyItemHolder.h"

void ReadyToServe::fields(eng::FieldIO& io) {
    OrderServing::fields(io);
    io("maker", maker)("IsItemReady", IsItemReady)("readyItemHolder", readyItemHolder)(
        "ReadyItemSp", ReadyItemSp)("islocked", islocked)("lockSp", lockSp);
}
