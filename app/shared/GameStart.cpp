#include "app/shared/GameStart.h"

#include "scenes/Game.h"

namespace app {

bool startGame(eng::Engine& engine, const Options& options, std::string* error) {
    eng::World& world = engine.world();
    game::registerScenes(world);
    game::Start start = game::defaultStart();
    if (!options.scene.empty()) start = {options.scene, options.level};
    if (!world.hasScene(start.scene)) {
        *error = "unknown scene " + start.scene;
        return false;
    }
    if (game::isKitchen(start.scene)) {
        // As the level select would: the highest unlocked level, and nothing beyond it, since a
        // later level's orders need stations the player has not unlocked yet.
        int highest = game::highestUnlockedLevel(start.scene);
        if (start.level == 0) start.level = highest;
        if (start.level > highest) {
            *error = "level " + std::to_string(start.level) + " of " + start.scene +
                     " is still locked: the highest unlocked level is " + std::to_string(highest);
            return false;
        }
        game::chooseLevel(start.scene, start.level);
    } else if (options.level > 0) {
        *error = "--level needs a kitchen scene (FoodTruck or Table2New)";
        return false;
    }
    world.loadSceneNow(start.scene);
    return true;
}

}  // namespace app
