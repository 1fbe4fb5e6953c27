/*
 * Plate add-on whose one addition forwards to the inherited HintPlay.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class Mustard : public PlateAddOn {
    ENG_COMPONENT(Mustard, PlateAddOn)
  public:
    void MustardTutPlay() { HintPlay(); }
};
