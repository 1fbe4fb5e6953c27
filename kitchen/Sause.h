/*
 * A plate add-on whose SauseTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class Sause : public PlateAddOn {
    ENG_COMPONENT(Sause, PlateAddOn)
  public:
    void SauseTutPlay() { HintPlay(); }
};
