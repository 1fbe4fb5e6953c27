/*
 * A plate add-on whose SaladTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class T2BBQSalad : public PlateAddOn {
    ENG_COMPONENT(T2BBQSalad, PlateAddOn)
  public:
    void SaladTutPlay() { HintPlay(); }
};
