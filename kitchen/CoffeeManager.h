#pragma once
// The first restaurant's coffee machines; it also hands them their fill time.
#include "kitchen/DrinkManager.h"

class CoffeeManager : public DrinkManager {
    ENG_COMPONENT(CoffeeManager, DrinkManager)
  public:
    float coffeeMakeTime = 7;

    void fields(eng::FieldIO& io) override { io("coffeeMakeTime", coffeeMakeTime); }

  protected:
    void MachinesShown(const MachineTiming& timing) override;
};
