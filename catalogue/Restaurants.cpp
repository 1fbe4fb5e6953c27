/*
 * Keeps one constant table of restaurants and looks rows up by scene, table number or index,
 * handing out pointers into that table. Progress is not held in the rows: a row only supplies the
 * keys under which Preferences keeps the unlocked level and the engine's store keeps the stars.
 */
#include "catalogue/Restaurants.h"

#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"

namespace catalogue {
namespace {

// Level 1 teaches serving, level 4 the second main dish; the opening wave fills all four seats.
const std::vector<int> kTutorialLevels{1, 4};
constexpr int kInitialCustomers = 4;
// A burnt item hops high into the bin; a served one takes a flatter hop up to the counter.
constexpr float kBinJumpPower = 1.5f;
constexpr float kServeJumpPower = 1.2f;

// Built on the first call and const from then on, so pointers and spans into it stay valid while
// the program runs. That call must come after this file's globals are set up, because each row
// copies kTutorialLevels.
const std::vector<Restaurant>& rows() {
    static const std::vector<Restaurant> all{
        {1,
         0,
         "Food Truck",
         game::kFoodTruckScene,
         game::kLevelScene,
         2,
         1,
         "Level_Locking",
         "Level_Rating",
         "orderServeTut",
         "bg_foodtruck",
         "counter",
         "music_foodtruck",
         Guests::Street,
         5,  // burger with cheese and salad
         kInitialCustomers,
         kTutorialLevels,
         kLevelsPerRestaurant,
         kBinJumpPower,
         kServeJumpPower,
         0.5f,
         "bg_levels_t1",
         WallInk::Dark,
         3},
        {2,
         1,
         "Steakhouse",
         game::kTable2Scene,
         game::kT2LevelScene,
         6,
         5,
         "t2Level_Locking",
         "t2Level_Rating",
         "t2orderServeTut",
         "bg_table2",
         "counter_t2",
         "music_table2",
         Guests::Steakhouse,
         4,  // steak (or BBQ) with salad and sauce on its plate
         kInitialCustomers,
         kTutorialLevels,
         kLevelsPerRestaurant,
         kBinJumpPower,
         kServeJumpPower,
         1.1f,
         "bg_levels_t2",
         WallInk::Light,
         0},
    };
    return all;
}

// Returns the first match in table order, or null, which callers must check for.
template <class Pred>
const Restaurant* find(Pred pred) {
    for (const Restaurant& r : rows())
        if (pred(r)) return &r;
    return nullptr;
}

}  // namespace

std::span<const Restaurant> restaurants() {
    return rows();
}

const Restaurant* restaurantOfScene(std::string_view scene) {
    return find([&](const Restaurant& r) {
        return scene == r.kitchenScene || scene == r.levelSelectScene;
    });
}

const Restaurant* restaurantOfKitchen(std::string_view scene) {
    return find([&](const Restaurant& r) { return scene == r.kitchenScene; });
}

const Restaurant* restaurantByTable(int tableNumber) {
    return find([&](const Restaurant& r) { return r.tableNumber == tableNumber; });
}

// Indexes count from 0 and table numbers from 1: the value 1 is the Steakhouse here but the Food
// Truck in restaurantByTable.
const Restaurant* restaurantByIndex(int index) {
    return find([&](const Restaurant& r) { return r.index == index; });
}

int highestUnlocked(const Restaurant& r) {
    return Preferences::getInt(r.levelLockKey);
}

// Does not compare with the stored level, so a lower value replaces a higher one.
void setHighestUnlocked(const Restaurant& r, int level) {
    Preferences::setInt(r.levelLockKey, level);
}

// Level 7 gives "Level_Rating7" for the Food Truck and "t2Level_Rating7" for the Steakhouse, which
// keeps their ratings apart.
std::string ratingKey(const Restaurant& r, int level) {
    return r.ratingKeyPrefix + std::to_string(level);
}

int rating(const Restaurant& r, int level) {
    return eng::engine().store().getInt(ratingKey(r, level), 0);
}

void setRating(const Restaurant& r, int level, int stars) {
    eng::engine().store().setInt(ratingKey(r, level), stars);
}

}  // namespace catalogue
