#pragma once
// The counter side of a kitchen scene, shared by both restaurants: background, counter, seats,
// the customer pool with bubbles and patience bars, coin pickups, the level driver, the HUD and
// the panels. The kitchen stations are laid out by their own builder below the counter.
#include <vector>

#include "catalogue/Restaurants.h"
#include "engine/GameObject.h"
#include "engine/World.h"

class Table_Manager;
class Customer_Manager;
class TableUIManager;
class Target;
class OtherUI;
class LevelComplete;
class LevelMessage;
class Setting;

namespace game {

// What differs between the restaurants' counters is their catalogue row.
using RestaurantLook = catalogue::Restaurant;

struct CounterParts {
    Table_Manager* table = nullptr;
    Customer_Manager* customers = nullptr;
    TableUIManager* hud = nullptr;
    Target* target = nullptr;
    OtherUI* otherUI = nullptr;
    LevelComplete* result = nullptr;
    LevelMessage* message = nullptr;
    eng::GameObject* coinIcon = nullptr;  // where collected coins fly
    eng::GameObject* kitchen = nullptr;   // parent for the stations
    Setting* setting = nullptr;           // the stored music and sound switches
    int levelSelectScene = 1;             // the restaurant's level select, by scene number
};

// Drawing order of world pictures, back to front. The kitchen's own pictures use "Default"
// and lift dragged items to "DragLayer".
const std::vector<std::string>& kitchenSortingLayers();

CounterParts buildCounterScene(eng::World& w, const RestaurantLook& look);

}  // namespace game
