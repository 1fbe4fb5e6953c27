/*
 * Serves one dessert of a tray: Start notes its place and pay, and OnServingAction passes the turn
 * on before hiding it.
 */
#include "kitchen/Desserts.h"

#include "engine/Engine.h"
#include "kitchen/DessertMaker.h"
#include "progress/Preferences.h"

void Desserts::fields(eng::FieldIO& io) {
    ReadyToServe::fields(io);
    io("defaultPosition", defaultPosition);
}

void Desserts::Start() {
    eng::Vec3 p = gameObject()->position();
    defaultPosition = {p.x, p.y};
    Totalprice = Preferences::cakeprice();
    totalXp = Preferences::cakexp;
}

void Desserts::OnServingAction() {
    // The cast gives null for a missing maker or another kind of maker; the dessert is then simply
    // hidden.
    if (auto* tray = dynamic_cast<DessertMaker*>(maker.alive())) tray->desertServe();
    eng::GameObject* o = gameObject();
    o->setActive(false);
    o->setPosition({defaultPosition.x, defaultPosition.y, 0});
}
