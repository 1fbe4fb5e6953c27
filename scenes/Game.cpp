#include "scenes/Game.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "catalogue/Economy_Handler.h"
#include "catalogue/Product_Handler.h"
#include "catalogue/Restaurants.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Statics.h"
#include "engine/World.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "scenes/AdvertsSample.h"
#include "scenes/KitchenScenes.h"
#include "scenes/LevelSelectScenes.h"
#include "scenes/MenuScenes.h"
#include "scenes/SampleScene.h"
#include "screens/LevelUnlocks.h"
#include "screens/LoadingScene.h"
#include "screens/Tutorial.h"
#include "screens/UpdateUIManager.h"

namespace game {

namespace {

// Every static field of the game's classes, by "Class.field", for the driver's "static".
void registerStatics() {
    eng::Statics::bind("LoadingScene.SceneNumber", LoadingScene::SceneNumber);
    eng::Statics::bind("UpdateUIManager.CurrentLevelNumber", UpdateUIManager::CurrentLevelNumber);
    eng::Statics::bind("BriskoAds.app_id", BriskoAds::app_id);
    eng::Statics::bind("BriskoAds.banner_id", BriskoAds::banner_id);
    eng::Statics::bind("BriskoAds.interstatial_id", BriskoAds::interstatial_id);
    eng::Statics::bind("BriskoAds.rewarded_id", BriskoAds::rewarded_id);
    eng::Statics::bind("BriskoAds.second_network_id", BriskoAds::second_network_id);
    eng::Statics::bind("AdsManager.instance", AdsManager::instance);
    eng::Statics::bind("Economy_Handler.instance", Economy_Handler::instance);
    eng::Statics::bind("Product_Handler.instance", Product_Handler::instance);
    eng::Statics::bind("AchievmentAndMissionHandler.instance",
                       AchievmentAndMissionHandler::instance);
    eng::Statics::bind("Tutorial.instance", Tutorial::instance);
}

}  // namespace

void registerScenes(eng::World& world) {
    registerStatics();
    registerSampleScene(world);
    registerStartScene(world);
    registerLoadingScene(world);
    registerMainScene(world);
    registerWorldScene(world);
    registerLevelSelectScenes(world);
    registerKitchenScenes(world);
    registerAdvertsSample(world);
    // The sample scenes stay reachable by name only.
    world.setSceneList({std::begin(kSceneList), std::end(kSceneList)});
    if (eng::hasEngine()) comfort::apply();
}

// A player's first launch: the start scene records the consent and hands on to the loading
// screen, which opens the main screen.
Start defaultStart() {
    return {kStartScene, 0};
}

bool isKitchen(const std::string& scene) {
    return catalogue::restaurantOfKitchen(scene) != nullptr;
}

int highestUnlockedLevel(const std::string& kitchenScene) {
    const catalogue::Restaurant* where = catalogue::restaurantOfKitchen(kitchenScene);
    if (!where) where = &catalogue::restaurants().front();
    return std::clamp(catalogue::highestUnlocked(*where), 1, kLevelsPerRestaurant);
}

void chooseLevel(const std::string& kitchenScene, int level) {
    // A kitchen opened without its level select (the command line, the driver) still gets the
    // unlocks the player has earned.
    if (const catalogue::Restaurant* where = catalogue::restaurantOfKitchen(kitchenScene))
        LevelUnlocks::Run(where->tableNumber);
    chooseKitchenLevel(eng::world(), kitchenScene, level);
}

}  // namespace game
