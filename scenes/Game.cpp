#include "scenes/Game.h"

#include "engine/Engine.h"
#include "engine/World.h"
#include "scenes/KitchenScenes.h"
#include "scenes/SampleScene.h"
#include "screens/LevelUnlocks.h"

namespace game {

void registerScenes(eng::World& world) {
    // Each part of the game adds its own registration call here.
    registerSampleScene(world);
    registerKitchenScenes(world);
    // Scene-list positions are fixed: moves by position rely on them. The sample scene holds
    // the start scene's place until the screens exist; scenes not built yet are only names.
    world.setSceneList({kSampleSceneName, "LoadingScene", "MainScene", "WorldScene", "LevelScene",
                        "T2LevelScene New", kFoodTruckScene, kTable2Scene});
}

// Until the screens exist, a run starts in the first kitchen at the highest unlocked level.
Start defaultStart() { return {kFoodTruckScene, highestUnlockedLevel()}; }

void chooseLevel(const std::string& kitchenScene, int level) {
    // Until the level selects exist, the kitchen opens with the unlocks theirs would have made.
    if (kitchenScene == kFoodTruckScene) LevelUnlocks::Run(1);
    if (kitchenScene == kTable2Scene) LevelUnlocks::Run(2);
    chooseKitchenLevel(eng::world(), kitchenScene, level);
}

}  // namespace game
