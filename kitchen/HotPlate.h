/*
 * A plate whose two add-ons share one flag: addOnFlag ignores the index, so placements 0 and 1
 * both work on SauseMustard.
 */
#pragma once
#include "kitchen/Plate.h"

class HotPlate : public Plate {
    ENG_COMPONENT(HotPlate, Plate)
  public:
    bool SauseMustard = false;

    void fields(eng::FieldIO& io) override {
        Plate::fields(io);
        io("SauseMustard", SauseMustard);
    }
    void SausePlacement(eng::GameObject* obj) { AddOnPlacement(obj, 0); }
    void MustardPlacement(eng::GameObject* obj) { AddOnPlacement(obj, 1); }

  protected:
    bool* addOnFlag(int) override { return &SauseMustard; }
};
