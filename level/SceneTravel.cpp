/*
 * Maps scene numbers to scene names and loads the scene, falling back to the first in the list
 * when the name is unknown.
 */
#include "level/SceneTravel.h"

#include "engine/Engine.h"

namespace SceneTravel {

std::string sceneOf(int sceneNumber) {
    static const char* const scenes[] = {"MainScene",  "LevelScene", "FoodTruck",       "LevelScene",
                                         "WorldScene", "T2LevelScene New", "Table2New"};
    // The bound belongs to the table: seven names, numbers 0 to 6.
    if (sceneNumber < 0 || sceneNumber > 6) return "";
    return scenes[sceneNumber];
}

void loadThroughLoadingScreen(int sceneNumber) {
    eng::World& w = eng::world();
    std::string name = sceneOf(sceneNumber);
    if (!name.empty() && w.hasScene(name)) {
        w.loadScene(name);
        return;
    }
    if (!w.sceneList().empty()) w.loadScene(0);
}

}  // namespace SceneTravel
