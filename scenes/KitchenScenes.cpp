#include "scenes/KitchenScenes.h"

#include <algorithm>

#include "engine/World.h"
#include "catalogue/Product_Handler.h"
#include "upgrades/UpgradeRow.h"
#include "progress/Preferences.h"
#include "scenes/Catalogues.h"
#include "kitchen/Item_Manager.h"
#include "kitchen/ReadyToServe.h"
#include "scenes/CounterScene.h"
#include "scenes/KitchenLayout.h"
#include "scenes/ReadyStationsLayout.h"
#include "scenes/TutorialLayout.h"
#include "screens/UpdateUIManager.h"

namespace game {
namespace {

// The opening wave fills all four seats, one customer every 9 s.
constexpr int kInitialCustomers = 4;
// Level 1 teaches serving, level 4 the second main dish.
const std::vector<int> kTutorialLevels{1, 4};
// Scene numbers of the loading screen: kitchens 2 and 6, level selects 1 and 5.
constexpr int kFoodTruckSceneNumber = 2;
constexpr int kFoodTruckLevelSelect = 1;
constexpr int kTable2SceneNumber = 6;
constexpr int kTable2LevelSelect = 5;
// A burnt item hops high into the bin; a served one takes a flatter hop up to the counter.
constexpr float kBinJumpPower = 1.5f;
constexpr float kServeJumpPower = 1.2f;

const RestaurantLook& foodTruck() {
    static const RestaurantLook look{
        kFoodTruckScene,   1, "bg_foodtruck", "counter",
        false,             5,  // burger with cheese and salad
        kInitialCustomers, kTutorialLevels, kLevelsPerRestaurant, kFoodTruckSceneNumber,
        kFoodTruckLevelSelect, kBinJumpPower, kServeJumpPower, "music_foodtruck"};
    return look;
}

const RestaurantLook& table2() {
    static const RestaurantLook look{
        kTable2Scene,      2, "bg_table2", "counter_t2",
        true,              4,  // steak (or BBQ) with salad and sauce on its plate
        kInitialCustomers, kTutorialLevels, kLevelsPerRestaurant, kTable2SceneNumber,
        kTable2LevelSelect, kBinJumpPower, kServeJumpPower, "music_table2"};
    return look;
}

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
    if (refs.items)
        for (ReadyToServe* item : made.readyItems) refs.items->readyItems.emplace_back(item);
    tutorial(w);
}

}  // namespace

void registerKitchenScenes(eng::World& w) {
    w.registerScene(kFoodTruckScene, [](eng::World& world) {
        buildKitchenScene(world, foodTruck(), buildFoodTruckKitchen, buildFoodTruckReadyStations,
                          buildFoodTruckTutorial);
    });
    w.registerScene(kTable2Scene, [](eng::World& world) {
        buildKitchenScene(world, table2(), buildTable2Kitchen, buildTable2ReadyStations,
                          buildTable2Tutorial);
    });
}

bool chooseKitchenLevel(eng::World& w, const std::string& kitchenScene, int level) {
    int restaurant = kitchenScene == kFoodTruckScene ? 0 : kitchenScene == kTable2Scene ? 1 : -1;
    if (restaurant < 0) return false;
    UpdateUIManager::CurrentLevelNumber = level;
    ensureCatalogues(w);
    if (Product_Handler* menu = Product_Handler::instance.alive()) {
        applyUpgradeLooks(*menu, restaurant);
        menu->loadSprite(restaurant);
    }
    return true;
}


}  // namespace game
