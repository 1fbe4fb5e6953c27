/*
 * A cooking item whose BBQTutPlay simply forwards to the inherited TutPlay.
 */
#pragma once
#include "kitchen/CookingItem.h"

class T2BBQ : public CookingItem {
    ENG_COMPONENT(T2BBQ, CookingItem)
  public:
    void BBQTutPlay() { TutPlay(); }
};
