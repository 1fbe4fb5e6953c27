#include "scenes/Game.h"

#include "engine/Engine.h"
#include "engine/World.h"
#include "scenes/KitchenScenes.h"
#include "scenes/SampleScene.h"

namespace game {

void registerScenes(eng::World& world) {
    // Each part of the game adds its own registration call here.
    registerSampleScene(world);
    registerKitchenScenes(world);
    // Scene-list positions: index = position.
    world.setSceneList({kSampleSceneName, kFoodTruckScene, kTable2Scene});
}

// Until the screens exist, a run starts in the first kitchen at the highest unlocked level.
Start defaultStart() { return {kFoodTruckScene, highestUnlockedLevel()}; }

void chooseLevel(const std::string& kitchenScene, int level) {
    chooseKitchenLevel(eng::world(), kitchenScene, level);
}

}  // namespace game
