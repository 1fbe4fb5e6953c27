/*
 * A cooking item whose SteakTutPlay simply forwards to the inherited TutPlay.
 */
#pragma once
#include "kitchen/CookingItem.h"

class T2Steak : public CookingItem {
    ENG_COMPONENT(T2Steak, CookingItem)
  public:
    void SteakTutPlay() { TutPlay(); }
};
