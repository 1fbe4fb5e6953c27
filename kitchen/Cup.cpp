/*
 * Takes a cup through its round: Start notes its resting place and pay, a release goes through
 * ServingRelease, and OnServingAction hides the cup, puts it home and restarts its machine after
 * kRefillDelay.
 */
#include "kitchen/Cup.h"

#include "engine/Engine.h"
#include "kitchen/CupRow.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/Maker.h"
#include "progress/Preferences.h"

void Cup::fields(eng::FieldIO& io) {
    ReadyToServe::fields(io);
    io("defaultPosition", defaultPosition);
}

const CupRow* Cup::row() const {
    return findCupRow(typeName());
}

void Cup::Start() {
    eng::Vec3 p = gameObject()->position();
    defaultPosition = {p.x, p.y};
    if (const CupRow* r = row()) {
        Totalprice = Preferences::getInt(r->priceKey);
        totalXp = r->xp;
    }
}

void Cup::OnPointerUp(const eng::PointerEvent&) {
    ServingRelease();
    const CupRow* r = row();
    // The key goes from 1 to 2 here, so later taps no longer touch the tutorial.
    if (r && Preferences::getInt(r->tutKey) == 1) {
        kitchenTutorial::off();
        Preferences::setInt(r->tutKey, 2);
    }
}

void Cup::OnServingAction() {
    eng::GameObject* o = gameObject();
    o->setActive(false);
    o->setPosition({defaultPosition.x, defaultPosition.y, 0});
    eng::after(this, kRefillDelay, [this] {
        gameObject()->setActive(true);
        // The machine is looked up when the delay ends, so one destroyed meanwhile is skipped.
        if (Maker* m = maker.alive()) m->MakingStart();
    });
}
