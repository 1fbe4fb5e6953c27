#pragma once
// Leaving a scene by the loading screen's scene numbers: 0 main screen, 1 and 3 first
// restaurant's level select, 2 first kitchen, 4 world map, 5 second restaurant's level select,
// 6 second kitchen.
#include <string>

namespace SceneTravel {

// The number the next loading screen goes on to (LoadingScene::SceneNumber names the same int).
// Lives for the whole run: a loading screen opened without a new number goes to the same scene
// again. 0 (the first loading screen of a run) is the main screen.
inline int pendingSceneNumber = 0;

// The scene a number stands for, or "" for a number outside the table.
std::string sceneOf(int sceneNumber);

// Stores the number for the loading screen and opens it; the loading screen goes on to the
// scene once its bar is full.
void loadThroughLoadingScreen(int sceneNumber);

}  // namespace SceneTravel
