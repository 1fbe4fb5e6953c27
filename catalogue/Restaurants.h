#pragma once
// One row per restaurant: everything the game needs to know of it outside its own kitchen
// stations. Scenes, loading-screen numbers, keys and looks are named here and nowhere else;
// game code asks these rows which restaurant a scene is.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// Who sits at the counter: the street's guests, or the steakhouse's, who pop their ticks further.
enum class Guests { Street, Steakhouse };
// Texts drawn straight on the level select's background: dark on a sky, light on a wall.
enum class WallInk { Dark, Light };

// Levels of each restaurant in the level file (data/JasonTesting.json); a test checks it.
inline constexpr int kLevelsPerRestaurant = 40;

struct Restaurant {
    int tableNumber;  // 1, 2, ...: the level file's, the unlock tables' and the level keys'
                      // numbering
    int index;        // 0, 1, ...: the upgrade rows', the pictures' and the currency display's
    const char* title;
    // Scenes, and their loading-screen numbers.
    const char* kitchenScene;
    const char* levelSelectScene;
    int kitchenSceneNumber;      // replay, next level and the level buttons
    int levelSelectSceneNumber;  // menu, and the way back from an unreadable level
    // Progress: the highest unlocked level, the star ratings ("<prefix><level>") and the lesson
    // of serving a first order (1 while it shows, 2 once done).
    const char* levelLockKey;
    const char* ratingKeyPrefix;
    const char* orderServeTutorialKey;
    // The counter and the level driver.
    const char* background;
    const char* counter;
    const char* music;
    Guests guests;
    int largestDish;       // pieces of its largest dish: a bubble slot holds that many
    int initialCustomers;  // opening wave
    std::vector<int> tutorialLevels;
    int totalLevels;        // levels of this restaurant in the level file
    float binJumpPower;     // height of an item's hop into the dustbin
    float serveJumpPower;   // height of an item's hop to its customer
    float tutorialTapLift;  // how far above an item the tutorial's hand taps
    // The level select.
    const char* levelSelectBackground;
    WallInk wallInk;
    // The upgrade screen opens once the highest unlocked level passes this (0: always open).
    int upgradesAfter;
};

// Every restaurant, in table order.
std::span<const Restaurant> restaurants();
// The restaurant a kitchen or level-select scene belongs to, or null for any other scene.
const Restaurant* restaurantOfScene(std::string_view scene);
// The restaurant whose kitchen scene this is, or null.
const Restaurant* restaurantOfKitchen(std::string_view scene);
const Restaurant* restaurantByTable(int tableNumber);
const Restaurant* restaurantByIndex(int index);

// The restaurant's progress as stored under its keys.
int highestUnlocked(const Restaurant& r);
void setHighestUnlocked(const Restaurant& r, int level);
std::string ratingKey(const Restaurant& r, int level);
int rating(const Restaurant& r, int level);
void setRating(const Restaurant& r, int level, int stars);

}  // namespace catalogue
