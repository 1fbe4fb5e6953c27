#pragma once
// The steak and BBQ plates: the main item comes first, then one salad and one sauce.
#include "kitchen/Plate.h"

class SecondRestaurantPlate : public Plate {
    ENG_COMPONENT(SecondRestaurantPlate, Plate)
  public:
    bool SaladPlaced = false;
    bool SausePlaced = false;

    void fields(eng::FieldIO& io) override {
        Plate::fields(io);
        io("SaladPlaced", SaladPlaced)("SausePlaced", SausePlaced);
    }
    void SaladPlacement(eng::GameObject* obj) { AddOnPlacement(obj, 0); }
    void SausePlacement(eng::GameObject* obj) { AddOnPlacement(obj, 1); }

  protected:
    bool* addOnFlag(int slot) override { return slot == 0 ? &SaladPlaced : &SausePlaced; }
};
