/*
 * A plate add-on whose SauseTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class T2SteakSause : public PlateAddOn {
    ENG_COMPONENT(T2SteakSause, PlateAddOn)
  public:
    void SauseTutPlay() { HintPlay(); }
};
