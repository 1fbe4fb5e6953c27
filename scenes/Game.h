#pragma once
// What the frontends need from the game: its scenes, where a run starts, and the hand-over of a
// chosen level to a kitchen scene.
#include <string>

namespace eng {
class World;
}

namespace game {

// Registers every scene builder, the scene list and the game's statics.
void registerScenes(eng::World& world);

struct Start {
    std::string scene;
    int level = 0;  // 0: none chosen
};
// Where a run begins when the command line names no scene.
Start defaultStart();

bool isKitchen(const std::string& scene);
// The restaurant's highest unlocked level (1 to 40) of a kitchen scene.
int highestUnlockedLevel(const std::string& kitchenScene);

// Does what a level button does before its kitchen loads: remembers the level and loads that
// restaurant's pictures. Unknown scenes and levels are ignored.
void chooseLevel(const std::string& kitchenScene, int level);

}  // namespace game
