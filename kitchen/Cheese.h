/*
 * A plate add-on that offers the inherited HintPlay as CheeseTutPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class Cheese : public PlateAddOn {
    ENG_COMPONENT(Cheese, PlateAddOn)
  public:
    void CheeseTutPlay() { HintPlay(); }
};
