/*
 * A plate add-on whose SaladTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class T2SteakSalad : public PlateAddOn {
    ENG_COMPONENT(T2SteakSalad, PlateAddOn)
  public:
    void SaladTutPlay() { HintPlay(); }
};
