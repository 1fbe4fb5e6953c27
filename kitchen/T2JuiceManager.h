#pragma once
// The second restaurant's juice machines.
#include "kitchen/DrinkManager.h"

class T2JuiceManager : public DrinkManager {
    ENG_COMPONENT(T2JuiceManager, DrinkManager)
  public:
    void CoffeeTutPlay() { JuiceTutPlay(); }
};
