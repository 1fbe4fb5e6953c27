#pragma once
// Leaving a scene by the loading screen's scene numbers: 0 the main screen, 4 the world map,
// each restaurant's kitchen and level select by the numbers its row gives (2 and 1 for the
// first, 6 and 5 for the second), and 3 the first restaurant's level select again, reached
// without an advert on the way.
#include <string>

namespace SceneTravel {

inline constexpr int kMainScreenNumber = 0;
inline constexpr int kQuietFirstLevelSelectNumber = 3;
inline constexpr int kWorldMapNumber = 4;

// The number the next loading screen goes on to (LoadingScene::SceneNumber names the same int).
// Lives for the whole run: a loading screen opened without a new number goes to the same scene
// again. 0 (the first loading screen of a run) is the main screen.
inline int pendingSceneNumber = 0;

// The scene a number stands for, or "" for a number outside the table.
std::string sceneOf(int sceneNumber);

// Whether the way to that number may show an interstitial: every trip but those to the main
// screen and the quiet level select.
bool offersInterstitial(int sceneNumber);

// Stores the number for the loading screen and opens it; the loading screen goes on to the
// scene once its bar is full.
void loadThroughLoadingScreen(int sceneNumber);

}  // namespace SceneTravel
