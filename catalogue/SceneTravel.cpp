/*
 * Translates loading-screen numbers into scene names, fixed numbers first and then the restaurant
 * rows, and starts trips through the loading screen.
 */
#include "catalogue/SceneTravel.h"

#include "catalogue/Restaurants.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"

namespace SceneTravel {

std::string sceneOf(int sceneNumber) {
    if (sceneNumber == kMainScreenNumber) return game::kMainScene;
    if (sceneNumber == kWorldMapNumber) return game::kWorldScene;
    // No row carries this number, so the loop below would miss it; it leads to the same scene as
    // number 1.
    if (sceneNumber == kQuietFirstLevelSelectNumber)
        return catalogue::restaurants().front().levelSelectScene;
    for (const catalogue::Restaurant& r : catalogue::restaurants()) {
        if (sceneNumber == r.kitchenSceneNumber) return r.kitchenScene;
        if (sceneNumber == r.levelSelectSceneNumber) return r.levelSelectScene;
    }
    return "";
}

bool offersInterstitial(int sceneNumber) {
    return sceneNumber != kMainScreenNumber && sceneNumber != kQuietFirstLevelSelectNumber &&
           !sceneOf(sceneNumber).empty();
}

// The number is stored unchecked, before the loading scene is requested.
void loadThroughLoadingScreen(int sceneNumber) {
    pendingSceneNumber = sceneNumber;
    eng::world().loadScene(game::kLoadingScene);
}

}  // namespace SceneTravel
