/*
 * A plate add-on whose SauseTutPlay exposes the inherited, protected HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class T2BBQSause : public PlateAddOn {
    ENG_COMPONENT(T2BBQSause, PlateAddOn)
  public:
    void SauseTutPlay() { HintPlay(); }
};
