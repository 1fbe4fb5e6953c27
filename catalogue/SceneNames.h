#pragma once
// The game's scenes by name, and their fixed places in the scene list: moves by position (the
// start scene's hand-over, the main screen's play button, the reset) rely on these places.
namespace game {

inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kLevelScene = "LevelScene";
inline constexpr const char* kT2LevelScene = "T2LevelScene New";
inline constexpr const char* kWorldScene = "WorldScene";
inline constexpr const char* kFoodTruckScene = "FoodTruck";
inline constexpr const char* kTable2Scene = "Table2New";

// Index = place in the scene list.
inline constexpr const char* kSceneList[] = {kStartScene,     kLoadingScene, kMainScene,
                                             kLevelScene,     kT2LevelScene, kWorldScene,
                                             kFoodTruckScene, kTable2Scene};

inline constexpr int kStartScenePosition = 0;
inline constexpr int kLoadingScenePosition = 1;
inline constexpr int kMainScenePosition = 2;
inline constexpr int kWorldScenePosition = 5;

}  // namespace game
