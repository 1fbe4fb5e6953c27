/*
 * A plate add-on whose SaladTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class Salad : public PlateAddOn {
    ENG_COMPONENT(Salad, PlateAddOn)
  public:
    void SaladTutPlay() { HintPlay(); }
};
