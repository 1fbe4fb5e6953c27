/*
 * Runs each placement through Plate first, then sets the bun top's local height: -0.18 on placing
 * the bread, -0.1 after the main item, 0 after an add-on.
 */
#include "kitchen/BurgerPlate.h"

void BurgerPlate::fields(eng::FieldIO& io) {
    Plate::fields(io);
    io("SaladPlaced", SaladPlaced)("CheesePlaced", CheesePlaced)("Bbread", Bbread);
}

bool* BurgerPlate::addOnFlag(int slot) {
    return slot == 0 ? &SaladPlaced : &CheesePlaced;
}

void BurgerPlate::SetBunTop(float y) {
    eng::GameObject* bread = Bbread.alive();
    if (eng::GameObject* top = bread ? bread->child(0) : nullptr) top->localPosition = {0, y, 0};
}

void BurgerPlate::Place_On_Plate(eng::GameObject* obj) {
    Plate::Place_On_Plate(obj);
    // Must be set before SetBunTop, which finds the top through Bbread.
    Bbread = obj;
    SetBunTop(-0.18f);
}

void BurgerPlate::MainItem1Placed(eng::GameObject* obj) {
    Plate::MainItem1Placed(obj);
    SetBunTop(-0.1f);
}

void BurgerPlate::AddOnPlacement(eng::GameObject* obj, int slot) {
    Plate::AddOnPlacement(obj, slot);
    SetBunTop(0);
}
