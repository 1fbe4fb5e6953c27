/*
 * Passes the fill time from the timing to the coffee machines among the manager's first children,
 * up to the smaller of timing.machines and kMachines. A child without a CoffeeMaker is skipped.
 */
#include "kitchen/CoffeeManager.h"

#include "engine/GameObject.h"
#include "kitchen/CoffeeMaker.h"
#include "kitchen/FillingMachineRow.h"

void CoffeeManager::MachinesShown(const MachineTiming& timing) {
    coffeeMakeTime = timing.fillSeconds;
    eng::GameObject* o = gameObject();
    for (size_t i = 0; i < static_cast<size_t>(timing.machines) && i < kMachines; ++i) {
        eng::GameObject* m = o->child(i);
        if (auto* machine = m ? m->get<CoffeeMaker>() : nullptr)
            machine->MakingTime = coffeeMakeTime;
    }
}
