#pragma once
// The kitchen scenes of the restaurants' rows, and the hand-over of a chosen level.
#include <string>

#include "catalogue/Restaurants.h"
#include "catalogue/SceneNames.h"

namespace eng {
class World;
}

namespace game {

// Levels per restaurant in the level resource (data/JasonTesting.json); a test checks it.
inline constexpr int kLevelsPerRestaurant = catalogue::kLevelsPerRestaurant;

void registerKitchenScenes(eng::World& w);

// What a level button does before its kitchen loads: remembers the level and loads that
// restaurant's item pictures into the menu. False for a scene that is no kitchen.
bool chooseKitchenLevel(eng::World& w, const std::string& kitchenScene, int level);

}  // namespace game
