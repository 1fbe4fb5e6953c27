/*
 * Turns a station's flags and countdown ring into one DonenessReading and draws it by switching
 * the badge's parts on and off. On each Update, read picks the donenessOf overload for the station
 * that is set, and show applies the result to every part. The reading is computed afresh each time
 * and the station is only read, so the badge needs no notice when an item is placed, removed or
 * burnt.
 */
#include "kitchen/DonenessBadge.h"

#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Maker.h"
#include "kitchen/ReadyItemHolder.h"
#include "kitchen/Steamer.h"
#include "kitchen/Stove.h"

namespace {

// The countdown ring's fill while the ring is up: 1 full, 0 run out.
bool ringFill(const eng::Ref<eng::GameObject>& ring, float* fill) {
    // With no ring, no Image or a hidden ring, *fill is left untouched, so the return value
    // decides whether the number means anything.
    eng::GameObject* o = ring.get();
    auto* image = o ? o->get<eng::Image>() : nullptr;
    if (!image || !o->activeInHierarchy()) return false;
    *fill = image->fillAmount;
    return true;
}

void setShown(const eng::Ref<eng::GameObject>& part, bool on) {
    // show runs on every Update, so setActive is called only when the state really changes.
    if (eng::GameObject* o = part.get(); o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

DonenessReading donenessOf(const Stove& stove) {
    eng::GameObject* o = stove.Item_On_Stove.get();
    const auto* item = o ? o->get<CookingItem>() : nullptr;
    if (!stove.Stove_is_Busy || !item) return {};
    // A burnt item can still have isCooked set, so this test has to come before the cooked one or
    // the badge would show a tick.
    if (item->isBurned) return {Doneness::Burnt};
    float fill = 1;
    const bool counting = ringFill(stove.TimerObj, &fill);
    // The ring empties as time passes, so the share cooked is the complement: a fill of 0.25 reads
    // as 0.75 cooked.
    if (item->isCooking) return {Doneness::Cooking, counting ? 1 - fill : 0};
    if (!item->isCooked) return {};
    // A cooked item under no countdown (held by a lesson) is simply done.
    if (counting && fill < DonenessBadge::kWarnBelow) return {Doneness::NearlyBurnt};
    // With kWarnBelow at one third, a fill of 0.5 ends here as done, while 0.3 has already
    // returned the warning.
    return {Doneness::Done};
}

DonenessReading donenessOf(const Maker& maker) {
    // A maker has no done state of its own: it is cooking while busy and shows nothing otherwise.
    if (!maker.MakerIsBusy) return {};
    float fill = 1;
    return {Doneness::Cooking, ringFill(maker.MakeTimerObj, &fill) ? 1 - fill : 0};
}

DonenessReading donenessOf(const ReadyItemHolder& holder) {
    return holder.Holder_is_Busy ? DonenessReading{Doneness::Done} : DonenessReading{};
}

DonenessReading donenessOf(const Steamer& steamer) {
    return steamer.Steamer_is_Busy ? DonenessReading{Doneness::Done} : DonenessReading{};
}

const char* donenessName(Doneness d) {
    switch (d) {
        case Doneness::Cooking:
            return "cooking";
        case Doneness::Done:
            return "done";
        case Doneness::NearlyBurnt:
            return "warning";
        case Doneness::Burnt:
            return "burnt";
        case Doneness::None:
            break;
    }
    return "";
}

void DonenessBadge::fields(eng::FieldIO& io) {
    io("stove", stove)("maker", maker)("holder", holder)("steamer", steamer)("disc", disc)(
        "fill", fill)("tick", tick)("warning", warning)("cross", cross)("smoke", smoke)("state",
                                                                                        state);
}

void DonenessBadge::Start() {
    show(read());
}

void DonenessBadge::Update(float) {
    show(read());
}

DonenessReading DonenessBadge::read() const {
    // The first station found wins, in the order stove, maker, holder, steamer; with none set the
    // badge stays empty.
    if (const Stove* s = stove.get()) return donenessOf(*s);
    if (const Maker* m = maker.get()) return donenessOf(*m);
    if (const ReadyItemHolder* h = holder.get()) return donenessOf(*h);
    if (const Steamer* s = steamer.get()) return donenessOf(*s);
    return {};
}

void DonenessBadge::show(const DonenessReading& r) {
    state = donenessName(r.state);
    setShown(disc, r.state == Doneness::Cooking);
    setShown(fill, r.state == Doneness::Cooking);
    // The amount is written in every state. It is 0 outside cooking, so the disc starts empty when
    // the next item goes on.
    if (eng::GameObject* f = fill.get())
        if (auto* image = f->get<eng::Image>()) image->fillAmount = r.cooked;
    setShown(tick, r.state == Doneness::Done);
    setShown(warning, r.state == Doneness::NearlyBurnt);
    setShown(cross, r.state == Doneness::Burnt);
    setShown(smoke, r.state == Doneness::Burnt);
}
