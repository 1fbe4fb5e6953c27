/*
 * Registers a builder for each of the two kitchens under its scene name. A builder makes the
 * counter side first, passes the resulting table and kitchen on to the stations, and adds the
 * tutorial last.
 */
#include "tests/kitchen/KitchenTestScenes.h"

#include "engine/World.h"
#include "scenes/CounterScene.h"
#include "scenes/KitchenLayout.h"
#include "scenes/KitchenScenes.h"
#include "scenes/TutorialLayout.h"

namespace kitchentest {
namespace {

// Both descriptions are static, built on the first call and kept until the program ends, so the
// returned reference stays valid after the call.
const game::RestaurantLook& look(bool second) {
    static const game::RestaurantLook first{game::kFoodTruckScene, 1, "bg_foodtruck", "counter",
                                            false, 5, 4, {1, 4}, 40, 2, 1, 1.5f, 1.2f,
                                            "music_foodtruck"};
    static const game::RestaurantLook table2{game::kTable2Scene, 2, "bg_table2", "counter_t2",
                                             true, 4, 4, {1, 4}, 40, 6, 5, 1.5f, 1.2f,
                                             "music_table2"};
    return second ? table2 : first;
}

}  // namespace

void registerKitchenTestScenes(eng::World& w) {
    w.registerScene(game::kFoodTruckScene, [](eng::World& world) {
        game::CounterParts parts = game::buildCounterScene(world, look(false));
        game::KitchenRefs refs;
        // The stations are built against the table and kitchen the counter has just made, so
        // buildCounterScene() has to come first.
        refs.table = parts.table;
        refs.kitchen = parts.kitchen;
        game::buildFoodTruckKitchen(world, refs);
        game::buildFoodTruckTutorial(world);
    });
    w.registerScene(game::kTable2Scene, [](eng::World& world) {
        game::CounterParts parts = game::buildCounterScene(world, look(true));
        game::KitchenRefs refs;
        refs.table = parts.table;
        refs.kitchen = parts.kitchen;
        game::buildTable2Kitchen(world, refs);
        game::buildTable2Tutorial(world);
    });
}

}  // namespace kitchentest
