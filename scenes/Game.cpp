#include "scenes/Game.h"

#include "engine/World.h"
#include "scenes/SampleScene.h"

namespace game {

void registerScenes(eng::World& world) {
    // Each part of the game adds its own registration call here.
    registerSampleScene(world);
    // Scene-list positions: index = position.
    world.setSceneList({kSampleSceneName});
}

Start defaultStart() { return {kSampleSceneName, 0}; }

void chooseLevel(const std::string& /*kitchenScene*/, int /*level*/) {
    // The sample scene has no levels; the kitchens hook their level hand-over in here.
}

}  // namespace game
