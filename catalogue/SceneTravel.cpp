#include "catalogue/SceneTravel.h"

#include "engine/Engine.h"
#include "catalogue/SceneNames.h"

namespace SceneTravel {

std::string sceneOf(int sceneNumber) {
    using namespace game;
    static const char* const scenes[] = {kMainScene,  kLevelScene,   kFoodTruckScene, kLevelScene,
                                         kWorldScene, kT2LevelScene, kTable2Scene};
    if (sceneNumber < 0 || sceneNumber > 6) return "";
    return scenes[sceneNumber];
}

void loadThroughLoadingScreen(int sceneNumber) {
    pendingSceneNumber = sceneNumber;
    eng::world().loadScene(game::kLoadingScene);
}

}  // namespace SceneTravel
