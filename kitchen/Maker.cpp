/*
 * Carries a batch from tap to holders: MakingStart marks the machine busy and runs the ring, the
 * end of the ring calls MakingDone, and that hands out the copies and frees the machine. The end
 * comes from the fill animation or, without an Image, from a scheduled call. killRing stops both
 * kinds, so a new countdown replaces the old one.
 */
#include "kitchen/Maker.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/ItemRouter.h"
#include "kitchen/Maker_Manager.h"
#include "kitchen/ReadyToServe.h"

void Maker::fields(eng::FieldIO& io) {
    io("maker_Manager", maker_Manager)("readyToServe", readyToServe)("MakeTimerObj", MakeTimerObj)(
        "MakingTime", MakingTime)("MakerIsBusy", MakerIsBusy)("CopyToMake", CopyToMake)("islocked",
                                                                                        islocked);
}

void Maker::Start() {
    UpgradeItself();
    if (ReadyToServe* tray = readyToServe.alive()) tray->UpgradeItself();
}

void Maker::MakingStart() {
    // A tap during a batch is dropped; otherwise it would restart the countdown.
    if (MakerIsBusy) return;
    MakerIsBusy = true;
    // MakingDone is virtual, so the call through this pointer reaches a derived machine's own
    // version.
    RunRing(MakingTime, &Maker::MakingDone);
    showChild(kBusyChild, true);
}

void Maker::MakingDone() {
    ReadyToServe* tray = readyToServe.alive();
    ItemRouter* tm = tableManager();
    // Without a tray no copies are made, but the steps after the loop still free the machine.
    for (int i = 0; tray && i < CopyToMake; ++i) {
        eng::GameObject* copy = eng::instantiate(tray->gameObject());
        auto* item = copy->get<ReadyToServe>();
        if (auto* picture = copy->get<eng::SpriteRenderer>()) picture->sprite = item->ReadyItemSp;
        item->IsItemReady = true;
        if (tm)
            tm->sendItemsOnHolders(copy);
        else
            eng::destroy(copy);  // no kitchen to take it: never leave a stray copy on the tray
    }
    MakerIsBusy = false;
    ResetRing();
    showChild(kBusyChild, false);
}

// Null when the manager is gone or has no router; MakingDone then destroys its copies.
ItemRouter* Maker::tableManager() const {
    Maker_Manager* manager = maker_Manager.alive();
    return manager ? manager->table_Manager.alive() : nullptr;
}

void Maker::showChild(int index, bool on) const {
    if (eng::GameObject* c = gameObject()->child(static_cast<size_t>(index))) c->setActive(on);
}

void Maker::RunRing(float seconds, void (Maker::*done)()) {
    killRing();
    eng::GameObject* ring = MakeTimerObj.alive();
    eng::Image* fill = ring ? ring->get<eng::Image>() : nullptr;
    if (ring) ring->setActive(true);
    if (fill) {
        eng::tweens().fill(fill, 0, seconds).onComplete([this, done] { (this->*done)(); });
    } else {
        ringCall_ = eng::after(this, seconds, [this, done] {
            // Cleared before done runs: done may start a new ring, and clearing afterwards would
            // lose the id of that new call.
            ringCall_ = 0;
            (this->*done)();
        });
    }
}

void Maker::ResetRing() {
    killRing();
    if (eng::GameObject* ring = MakeTimerObj.alive()) {
        // RunRing gives the animation only its end value, 0, so the fill has to be full again
        // before the next run.
        if (auto* fill = ring->get<eng::Image>()) fill->fillAmount = 1;
        ring->setActive(false);
    }
}

void Maker::killRing() {
    if (eng::GameObject* ring = MakeTimerObj.alive()) eng::tweens().kill(ring);
    if (ringCall_ != 0) eng::engine().scheduler().cancel(ringCall_);
    ringCall_ = 0;
}
