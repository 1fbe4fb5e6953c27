#include "scenes/Game.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/World.h"
#include "progress/Preferences.h"
#include "scenes/AdvertsSample.h"
#include "scenes/KitchenScenes.h"
#include "scenes/LevelSelectScenes.h"
#include "scenes/MenuScenes.h"
#include "scenes/SampleScene.h"
#include "screens/LevelUnlocks.h"
#include "screens/SceneNames.h"

namespace game {

void registerScenes(eng::World& world) {
    registerSampleScene(world);
    registerStartScene(world);
    registerLoadingScene(world);
    registerMainScene(world);
    registerWorldScene(world);
    registerLevelSelectScenes(world);
    registerKitchenScenes(world);
    registerAdvertsSample(world);
    // The sample scenes stay reachable by name only.
    world.setSceneList({std::begin(kSceneList), std::end(kSceneList)});
}

// A player's first launch: the start scene records the consent and hands on to the loading
// screen, which opens the main screen.
Start defaultStart() { return {kStartScene, 0}; }

bool isKitchen(const std::string& scene) {
    return scene == kFoodTruckScene || scene == kTable2Scene;
}

int highestUnlockedLevel(const std::string& kitchenScene) {
    int stored = kitchenScene == kTable2Scene ? Preferences::t2Level_Locking()
                                              : Preferences::Level_Locking();
    return std::clamp(stored, 1, kLevelsPerRestaurant);
}

void chooseLevel(const std::string& kitchenScene, int level) {
    // A kitchen opened without its level select (the command line, the driver) still gets the
    // unlocks the player has earned.
    if (kitchenScene == kFoodTruckScene) LevelUnlocks::Run(1);
    if (kitchenScene == kTable2Scene) LevelUnlocks::Run(2);
    chooseKitchenLevel(eng::world(), kitchenScene, level);
}

}  // namespace game
