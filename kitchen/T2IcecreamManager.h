#pragma once
// The second restaurant's ice-cream machines.
#include "kitchen/DrinkManager.h"

class T2IcecreamManager : public DrinkManager {
    ENG_COMPONENT(T2IcecreamManager, DrinkManager)
  public:
    void CoffeeTutPlay() { JuiceTutPlay(); }
};
