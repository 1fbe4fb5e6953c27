/*
 * Ties each restaurant's station, ready-item and tutorial builders to its catalogue row and
 * registers them as a kitchen scene. Building goes counter first, then stations, then tutorial,
 * with the counter's table and kitchen objects handed down. Choosing a level is a separate path
 * that records the number and readies that restaurant's pictures.
 */
#include "scenes/KitchenScenes.h"

#include <algorithm>

#include "catalogue/Product_Handler.h"
#include "engine/World.h"
#include "kitchen/Item_Manager.h"
#include "kitchen/ReadyToServe.h"
#include "progress/Preferences.h"
#include "scenes/Catalogues.h"
#include "scenes/CounterScene.h"
#include "scenes/KitchenLayout.h"
#include "scenes/ReadyStationsLayout.h"
#include "scenes/TutorialLayout.h"
#include "screens/UpdateUIManager.h"
#include "upgrades/UpgradeRow.h"

namespace game {
namespace {

using StationsBuilder = void (*)(eng::World&, KitchenRefs&);
using ReadyBuilder = ReadyStations (*)(eng::World&, eng::GameObject*, Table_Manager*);

// Counter side, then the stations below it, then the tutorial that points at them.
void buildKitchenScene(eng::World& w, const RestaurantLook& look, StationsBuilder stations,
                       ReadyBuilder ready, Tutorial* (*tutorial)(eng::World&)) {
    CounterParts parts = buildCounterScene(w, look);
    KitchenRefs refs;
    refs.table = parts.table;
    refs.kitchen = parts.kitchen;
    stations(w, refs);
    ReadyStations made = ready(w, parts.kitchen, parts.table);
    // The station builder fills refs.items, so the ready items can join that list only after it
    // has run.
    if (refs.items)
        for (ReadyToServe* item : made.readyItems) refs.items->readyItems.emplace_back(item);
    tutorial(w);
}

// The stations each restaurant's kitchen is laid out with, by table number.
struct Kitchen {
    int tableNumber;
    StationsBuilder stations;
    ReadyBuilder ready;
    Tutorial* (*tutorial)(eng::World&);
};
const Kitchen kKitchens[] = {
    {1, buildFoodTruckKitchen, buildFoodTruckReadyStations, buildFoodTruckTutorial},
    {2, buildTable2Kitchen, buildTable2ReadyStations, buildTable2Tutorial},
};

}  // namespace

void registerKitchenScenes(eng::World& w) {
    for (const Kitchen& k : kKitchens) {
        const catalogue::Restaurant* row = catalogue::restaurantByTable(k.tableNumber);
        // Capturing k by reference is sound because kKitchens has static storage and outlives the
        // stored builder.
        w.registerScene(row->kitchenScene, [row, &k](eng::World& world) {
            buildKitchenScene(world, *row, k.stations, k.ready, k.tutorial);
        });
    }
}

bool chooseKitchenLevel(eng::World& w, const std::string& kitchenScene, int level) {
    const catalogue::Restaurant* row = catalogue::restaurantOfKitchen(kitchenScene);
    // An unknown scene leaves before CurrentLevelNumber is written, so the earlier choice stands.
    if (!row) return false;
    const int restaurant = row->index;
    UpdateUIManager::CurrentLevelNumber = level;
    ensureCatalogues(w);
    // With no live Product_Handler the pictures are skipped, yet the result is still true: it
    // reports a known scene, not loaded pictures.
    if (Product_Handler* menu = Product_Handler::instance.alive()) {
        applyUpgradeLooks(*menu, restaurant);
        menu->loadSprite(restaurant);
    }
    return true;
}

}  // namespace game
