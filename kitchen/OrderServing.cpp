#include "kitchen/OrderServing.h"

#include "engine/Engine.h"
#include "kitchen/ItemRouter.h"

void OrderServing::fields(eng::FieldIO& io) {
    TapDrag::fields(io);
    io("ItemId", ItemId)("Totalprice", Totalprice)("totalXp", totalXp)("doubleTap", doubleTap)(
        "tapWindow", tapWindow)("table_Manager", table_Manager);
}

void OrderServing::OnPointerUp(const eng::PointerEvent&) {
    ServingRelease();
}

void OrderServing::ServingRelease() {
    if (IsClickAble || IsDragAble) {
        if (ItemRouter* tm = table_Manager.alive()) tm->Item_Received(gameObject());
        if (tapWindow == 0) {
            tapWindow = eng::after(this, kTapWindowSeconds, [this] {
                doubleTap = 0;
                tapWindow = 0;
            });
        }
    }
    TouchRelease();
    // On its way to a customer or the bin: a second tap must not hand the same thing on again.
    if (eng::tweens().isTweening(gameObject())) IsClickAble = false;
}

void OrderServing::StopTapWindow() {
    if (tapWindow != 0) eng::engine().scheduler().cancel(tapWindow);
    tapWindow = 0;
}
