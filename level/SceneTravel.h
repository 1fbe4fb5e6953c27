#pragma once
// Leaving a scene by the loading screen's scene numbers: 0 main screen, 1 and 3 first
// restaurant's level select, 2 first kitchen, 4 world map, 5 second restaurant's level select,
// 6 second kitchen.
#include <string>

namespace SceneTravel {

// The scene a number stands for, or "" for a number outside the table.
std::string sceneOf(int sceneNumber);

// Loads the scene of that number. Until the loading screen and the screens are part of the
// game, the scene is loaded directly; a scene that is not in the game yet leads back to the
// start of the scene list, so the player is never stuck.
void loadThroughLoadingScreen(int sceneNumber);

}  // namespace SceneTravel
