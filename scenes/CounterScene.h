#pragma once
// The counter side of a kitchen scene, shared by both restaurants: background, counter, seats,
// the customer pool with bubbles and patience bars, coin pickups, the level driver, the HUD and
// the panels. The kitchen stations are laid out by their own builder below the counter.
#include <vector>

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

// What differs between the two restaurants' counters; every value is set where the two
// restaurants are described (KitchenScenes.cpp).
struct RestaurantLook {
    const char* scene;
    int tableNumber;  // 1 first restaurant, 2 second
    const char* background;
    const char* counter;
    bool secondRestaurant;      // its customers pop their ticks further
    int largestDish;            // pieces of its largest dish: a bubble slot holds that many
    int initialCustomers;       // opening wave
    std::vector<int> tutorialLevels;
    int totalLevels;            // levels of this restaurant in the level resource
    int kitchenSceneNumber;     // replay and next level
    int levelSelectSceneNumber; // menu, and the way back from an unreadable level
    float binJumpPower;         // height of an item's hop into the dustbin
    float serveJumpPower;       // height of an item's hop to its customer
    const char* music;
};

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
