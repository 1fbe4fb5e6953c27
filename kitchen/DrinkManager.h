#pragma once
// Decides how many filling machines stand on the counter (its first three children) from the
// machines' lock and upgrade keys, when its scene object is created. CoffeeManager,
// T2IcecreamManager and T2JuiceManager are thin classes over this one; which machine kind a
// manager counts is its row.
#include "engine/Component.h"

struct MachineTiming;

class DrinkManager : public eng::Component {
    ENG_COMPONENT(DrinkManager, eng::Component)
  public:
    static constexpr int kMachines = 3;

    void Awake() override { UpgradeCoffee(); }
    void UpgradeCoffee();

  protected:
    // The row's machines were shown; the coffee manager hands them their fill time.
    virtual void MachinesShown(const MachineTiming&) {}
    // The juice hint, which no kitchen step calls.
    void JuiceTutPlay();
};
