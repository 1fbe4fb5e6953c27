/*
 * Shows as many of a manager's child machines as the machine upgrade level allows. The manager's
 * class name leads to a machine class, whose row supplies the lock and upgrade keys.
 */
#include "kitchen/DrinkManager.h"

#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "kitchen/FillingMachineRow.h"
#include "kitchen/KitchenTutorial.h"
#include "progress/Preferences.h"

namespace {

struct ManagerRow {
    const char* className;
    const char* machineClass;
};

const std::array<ManagerRow, 3> kRows{{
    {"CoffeeManager", "CoffeeMaker"},
    {"T2IcecreamManager", "T2IceCreamMaker"},
    {"T2JuiceManager", "T2JuiceMaker"},
}};

const FillingMachineRow* machineRowOf(std::string_view managerClass) {
    for (const auto& row : kRows)
        if (managerClass == row.className) return findFillingMachineRow(row.machineClass);
    return nullptr;
}

}  // namespace

void DrinkManager::UpgradeCoffee() {
    eng::GameObject* o = gameObject();
    // All machines are hidden first, so the early returns below for a missing row, a lock or an
    // unknown level leave the counter empty.
    for (size_t i = 0; i < kMachines; ++i)
        if (eng::GameObject* m = o->child(i)) m->setActive(false);
    const FillingMachineRow* r = machineRowOf(typeName());
    if (!r || Preferences::getInt(r->lockKey) != 1) return;
    const MachineTiming* t = machineTimingAt(Preferences::getInt(r->upgradeKey));
    if (!t) return;
    // Level 1 gives two machines, so children 0 and 1 are shown; kMachines caps the count.
    for (size_t i = 0; i < static_cast<size_t>(t->machines) && i < kMachines; ++i)
        if (eng::GameObject* m = o->child(i)) m->setActive(true);
    MachinesShown(*t);
}

void DrinkManager::JuiceTutPlay() {
    if (Preferences::T2Juicetut() == 0) kitchenTutorial::offThenPlay("T2_J1");
}
