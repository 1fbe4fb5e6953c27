/*
 * Holds one fixed table of ingredients and stations and answers lookups on it. The table is built
 * on the first call to reach it and is constant afterwards, so items() can lend out a view and the
 * two find functions can return plain pointers into it. findItem and itemWithLockKey scan the same
 * rows by different keys and give null on a miss, while keysOf goes through findItem and throws
 * instead. Rows are filled by position, so the order of the fields in Item and the order of the
 * values in each row must change together.
 */
#include "catalogue/Items.h"

#include <stdexcept>
#include <vector>

#include "progress/Preferences.h"

namespace catalogue {
namespace {

using P = Product_Handler;
// Marks station rows. Each of them also has a null price key, a default price of 0, null
// order-picture members and 0 XP per served piece, because a station is not sold. A new station
// row must keep those places filled, since the values after them would otherwise slide into the
// wrong fields.
constexpr auto K = UpgradeTab::Kitchen;
// Marks ingredient rows, which carry a price key, a starting price and the Product_Handler member
// that takes the upgraded look. The names need not agree: the cake row points at DessertsSp with
// the picture "Desserts", and the ice cream row at t2IcecreamSp with "t2IceCream". Only the two
// bun rows also fill the back-half pair, as their bread is drawn in two pieces.
constexpr auto I = UpgradeTab::Ingredients;

// Figures the tables leave to the scene, chosen so every row reads sensibly:
// - first-restaurant gems 0: that restaurant is bought with coins alone; only the coffee and its
//   machine ask gems, from the figures their own upgrades give;
// - coffee gems 5: the same figure its first upgrade leaves, so the second upgrade's price does
//   not change when the screen is opened anew;
// - ingredient units 0 and plate and steamer gain 0: they gain no units or speed, the text hides;
// - machines without a units text 0 units: one figure kept across both upgrades could not say
//   how many machines each gives, so the row promises only the speed.
// Every lock message of a row a kitchen opens names the level that opens it (the salad opens at
// 11, the cheese at 12, the bun and patty with the first level).
// Every units text names what the upgrade adds: the burger stove more stoves, the coffee machine
// more machines, a fryer more trays its batches wait on (and more pieces per batch).
constexpr int kNoGems = 0;
// Fills the units and gain places of each row before its first upgrade. It is a real 0 and not
// kKeep, because at that point there is no earlier figure that could be kept.
constexpr int kNone = 0;

// Ingredient rows: coins, gems, XP, new selling price per upgrade.
constexpr UpgradeStep item(int coins, int gems, int xp, int price) {
    // The new selling price travels in the advantage field, and quantity is set to kKeep because
    // an ingredient has no units. For the burger bun, item(400, dash, 7, 5) becomes {400, -1, 7,
    // -1, 5}: 400 coins, gems left as they were, 7 XP, and a price that rises from the default 3
    // to 5. Its second step, item(500, dash, 12, 8), then takes the price to 8.
    return {coins, gems, xp, kKeep, price};
}
// Station rows: coins, gems, XP, units, % faster per upgrade.
constexpr UpgradeStep station(int coins, int gems, int xp, int units, int faster) {
    // The arguments are already in the order of UpgradeStep, so they pass straight through. The
    // burger stove's station(600, dash, 10, 2, 20) means 600 coins, unchanged gems, 10 XP, 2 units
    // and 20% faster. Plates pass dash as the last argument, which leaves the gain at the scene's
    // 0, and their fasterText is false to match. Machines that pass dash for the units have a null
    // unitsText.
    return {coins, gems, xp, units, faster};
}
// Stands for -1, so code that reads a step has to test for kKeep before it uses the number as a
// price or a count. What is kept depends on the step before: coffee starts at 5 gems, its first
// step says 5 and its second says dash, so it stays at 5. The coffee machine starts at 0, its
// first step says dash and keeps 0, and its second step sets 5.
constexpr int dash = kKeep;  // the table's dash

// A function's own table, so the kitchen families' tables can read it while they are made.
const std::vector<Item>& rows() {
    // clang-format off
    static const std::vector<Item> all{
    // First restaurant, ingredients, by the level that opens them.
    {"BbreadUpgrade", "Burger Bun", 0, I, "bBraedLock", "bBraedupdate", "bbreadprice", 3,
     "Unlock at level 1", kNoGems, kNone, kNone, {item(400, dash, 7, 5), item(500, dash, 12, 8)},
     nullptr, false, "BBreadFront", true, &P::BBreadFrontSp, "BBreadFront", &P::BBreadBackSp,
     "BBreadBack",
     kAlwaysOpen, Preferences::bbreadxp},
    {"BPattyUpgrade", "Burger Patty", 0, I, "bPattyLock", "bPattyupdate", "bpattyprice", 5,
     "Unlock at level 1", kNoGems, kNone, kNone, {item(700, dash, 10, 8), item(900, dash, 20, 11)},
     nullptr, false, "BPatty", true, &P::BPattySp, "BPatty", nullptr, nullptr,
     kAlwaysOpen, Preferences::bpattyxp},
    {"CoffeeUpgrade", "Coffee", 0, I, "coffeeLock", "coffeeupdate", "coffeeprice", 5,
     "Unlock at level 1", 5, kNone, kNone, {item(800, 5, 10, 7), item(900, dash, 20, 9)}, nullptr,
     false, "Coffee", true, &P::CoffeeSp, "Coffee", nullptr, nullptr,
     kAlwaysOpen, Preferences::coffeexp},
    {"HPattyUpgrade", "Sausage", 0, I, "hPattyLock", "hPattyupdate", "hpattyprice", 5,
     "Unlock at level 4", kNoGems, kNone, kNone, {item(700, dash, 10, 8), item(900, dash, 20, 11)},
     nullptr, false, "HPatty", true, &P::HPattySp, "HPatty", nullptr, nullptr,
     4, Preferences::hpattyxp},
    {"HbreadUpgrade", "Hot Dog Bun", 0, I, "hBraedLock", "hBraedupdate", "hbreadprice", 3,
     "Unlock at level 4", kNoGems, kNone, kNone, {item(400, dash, 7, 5), item(500, dash, 12, 8)},
     nullptr, false, "HBreadFront", true, &P::HBreadFrontSp, "HBreadFront", &P::HBreadBackSp,
     "HBreadBack",
     4, Preferences::hbreadxp},
    {"SauseUpgrade", "Sauce", 0, I, "sauseLock", "sauseupdate", "sauseprice", 3,
     "Unlock at level 8", kNoGems, kNone, kNone, {item(400, dash, 7, 4), item(500, dash, 12, 5)},
     nullptr, false, "Sause", true, &P::SauseSp, "Sause", nullptr, nullptr,
     8, Preferences::sausexp},
    {"SaladUpgrade", "Salad", 0, I, "saladLock", "saladupdate", "saladprice", 3,
     "Unlock at level 11", kNoGems, kNone, kNone, {item(400, dash, 7, 4), item(500, dash, 12, 5)},
     nullptr, false, "Salad", true, &P::SaladSp, "Salad", nullptr, nullptr,
     11, Preferences::saladxp},
    {"CheeseUpgrade", "Cheese", 0, I, "cheeseLock", "cheeseupdate", "cheeseprice", 3,
     "Unlock at level 12", kNoGems, kNone, kNone, {item(400, dash, 7, 4), item(500, dash, 12, 5)},
     nullptr, false, "Cheese", true, &P::CheeseSp, "Cheese", nullptr, nullptr,
     12, Preferences::cheesexp},
    {"MustardUpgrade", "Mustard", 0, I, "mustardLock", "mustardupdate", "mustardprice", 3,
     "Unlock at level 16", kNoGems, kNone, kNone, {item(400, dash, 7, 4), item(500, dash, 12, 5)},
     nullptr, false, "Mustard", true, &P::MustardSp, "Mustard", nullptr, nullptr,
     16, Preferences::mustardxp},
    {"ChickenUpgrade", "Chicken", 0, I, "chickenLock", "chickenupdate", "chickenprice", 6,
     "Unlock at level 18", kNoGems, kNone, kNone, {item(800, dash, 10, 8), item(900, dash, 20, 10)},
     nullptr, false, "Chicken", true, &P::ChickenSp, "Chicken", nullptr, nullptr,
     18, Preferences::chickenxp},
    {"CakeUpgrade", "Cake", 0, I, "cakeLock", "cakeupdate", "cakeprice", 5,
     "Unlock at level 20", kNoGems, kNone, kNone, {item(400, dash, 10, 7), item(500, dash, 20, 9)},
     nullptr, false, "Desserts", true, &P::DessertsSp, "Desserts", nullptr, nullptr,
     20, Preferences::cakexp},
    {"FriesUpgrade", "Fries", 0, I, "friesLock", "friesupdate", "friesprice", 6,
     "Unlock at level 22", kNoGems, kNone, kNone, {item(800, dash, 10, 8), item(900, dash, 20, 10)},
     nullptr, false, "Fries", true, &P::FriesSp, "Fries", nullptr, nullptr,
     22, Preferences::friesxp},

    // First restaurant, stations.
    {"BurgerStoveUpgrade", "Burger Stove", 0, K, "burgerStoveLock", "burgerStoveupdate",
     nullptr, 0, "Unlock at level 1", kNoGems, kNone, kNone,
     {station(600, dash, 10, 2, 20), station(700, dash, 20, 3, 40)}, " x Stoves", true,
     "stove_burger",
     false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"BPlateUpgrade", "Burger Plates", 0, K, "bPlateLock", "bPlateupdate", nullptr, 0,
     "Unlock at level 1", kNoGems, kNone, kNone,
     {station(400, dash, 10, 2, dash), station(600, dash, 20, 3, dash)}, " x Plates", false,
     "plate_burger",
     false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"CoffeeMachineUpgrade", "Coffee Machine", 0, K, "coffeeMachineLock", "coffeeMachineupdate",
     nullptr, 0, "Unlock at level 1", kNoGems, kNone, kNone,
     {station(150, dash, 10, 2, 20), station(600, 5, 20, 3, 40)}, " x Machines", true,
     "coffee_machine", false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"HotStoveUpgrade", "Hot Dog Stove", 0, K, "hotStoveLock", "hotStoveupdate", nullptr, 0,
     "Unlock at level 4", kNoGems, kNone, kNone,
     {station(600, dash, 10, 2, 20), station(700, dash, 20, 3, 40)}, " x Stoves", true,
     "stove_hotdog",
     false, nullptr, nullptr, nullptr, nullptr,
     4, 0},
    {"HPlateUpgrade", "Hot Dog Plates", 0, K, "hPlateLock", "hPlateupdate", nullptr, 0,
     "Unlock at level 4", kNoGems, kNone, kNone,
     {station(400, dash, 10, 2, dash), station(600, dash, 20, 3, dash)}, " x Plates", false,
     "plate_hotdog",
     false, nullptr, nullptr, nullptr, nullptr,
     4, 0},
    {"SteamerUpgrade", "Steamer", 0, K, "steamerLock", "steamerupdate", nullptr, 0,
     "Unlock at level 4", kNoGems, kNone, kNone,
     {station(300, dash, 5, 2, dash), station(400, dash, 10, 3, dash)}, " x Steamers", false,
     "steamer",
     false, nullptr, nullptr, nullptr, nullptr,
     4, 0},
    {"ChickenStoveUpgrade", "Chicken Fryer", 0, K, "chickenStoveLock", "chickenStoveupdate",
     nullptr, 0, "Unlock at level 18", kNoGems, kNone, kNone,
     {station(600, dash, 10, 2, 20), station(700, dash, 20, 3, 40)}, " x Trays", true,
     "chicken_fryer", true, nullptr, nullptr, nullptr, nullptr,
     18, 0},
    {"FriesStoveUpgrade", "Fries Fryer", 0, K, "friesStoveLock", "friesStoveupdate", nullptr, 0,
     "Unlock at level 22", kNoGems, kNone, kNone,
     {station(600, dash, 10, 2, 20), station(700, dash, 25, 3, 40)}, " x Trays", true, "fryer",
     true,
     nullptr, nullptr, nullptr, nullptr,
     22, 0},

    // Second restaurant, ingredients.
    {"T2SteakUpgrade", "Steak", 1, I, "t2SteakLock", "t2Steakupdate", "t2Steakprice", 7,
     "Unlock at level 1", 15, kNone, kNone, {item(1350, 15, 15, 11), item(2450, 28, 17, 15)},
     nullptr, false, "t2Steak", true, &P::t2SteakSp, "t2Steak", nullptr, nullptr,
     kAlwaysOpen, Preferences::t2Steakxp},
    {"T2JuiceUpgrade", "Juice", 1, I, "T2JuiceLock", "T2Juiceupdate", "T2Juiceprice", 8,
     "Unlock at level 1", 20, kNone, kNone, {item(1250, 20, 10, 12), item(2250, 32, 20, 16)},
     nullptr, false, "T2Juice", true, &P::T2JuiceSp, "T2Juice", nullptr, nullptr,
     kAlwaysOpen, Preferences::T2Juicexp},
    {"T2BBQUpgrade", "Tikka", 1, I, "t2BBQLock", "t2BBQupdate", "t2BBQprice", 7,
     "Unlock at level 4", 15, kNone, kNone, {item(1300, 15, 15, 11), item(2450, 28, 17, 15)},
     nullptr, false, "t2BBQ", true, &P::t2BBQSp, "t2BBQ", nullptr, nullptr,
     4, Preferences::t2BBQxp},
    {"T2BBQSauseUpgrade", "Tikka Sauce", 1, I, "t2BBQSauseLock", "t2BBQSauseupdate",
     "t2BBQSauseprice", 4, "Unlock at level 7", 10, kNone, kNone,
     {item(900, 10, 10, 6), item(1450, 17, 20, 8)}, nullptr, false, "t2BBQSause", true,
     &P::t2BBQSauseSp, "t2BBQSause", nullptr, nullptr,
     7, Preferences::t2BBQSausexp},
    {"T2SteakSaladUpgrade", "Steak Salad", 1, I, "t2SteakSaladLock", "t2SteakSaladupdate",
     "t2SteakSaladprice", 5, "Unlock at level 10", 12, kNone, kNone,
     {item(750, 12, 7, 8), item(1350, 22, 12, 11)}, nullptr, false, "t2SteakSalad", true,
     &P::t2SteakSaladSp, "t2SteakSalad", nullptr, nullptr,
     10, Preferences::t2SteakSaladxp},
    {"T2SteakSauseUpgrade", "Steak Sauce", 1, I, "t2SteakSauseLock", "t2SteakSauseupdate",
     "t2SteakSauseprice", 4, "Unlock at level 12", 10, kNone, kNone,
     {item(850, 10, 10, 6), item(1350, 17, 20, 8)}, nullptr, false, "t2SteakSause", true,
     &P::t2SteakSauseSp, "t2SteakSause", nullptr, nullptr,
     12, Preferences::t2SteakSausexp},
    {"T2BBQSaladUpgrade", "Tikka Salad", 1, I, "t2BBQSaladLock", "t2BBQSaladupdate",
     "t2BBQSaladprice", 5, "Unlock at level 15", 12, kNone, kNone,
     {item(850, 12, 7, 8), item(1500, 23, 12, 11)}, nullptr, false, "t2BBQSalad", true,
     &P::t2BBQSaladSp, "t2BBQSalad", nullptr, nullptr,
     15, Preferences::t2BBQSaladxp},
    {"T2IceCreamUpgrade", "Ice Cream", 1, I, "t2IceCreamLock", "t2IceCreamupdate",
     "t2IceCreamprice", 7, "Unlock at level 17", 15, kNone, kNone,
     {item(1000, 15, 10, 11), item(2250, 28, 20, 15)}, nullptr, false, "t2IceCream", true,
     &P::t2IcecreamSp, "t2IceCream", nullptr, nullptr,
     17, Preferences::t2IceCreamxp},
    {"T2FishUpgrade", "Fish", 1, I, "t2FishLock", "t2Fishupdate", "t2Fishprice", 7,
     "Unlock at level 19", 15, kNone, kNone, {item(1400, 15, 15, 11), item(3000, 27, 17, 15)},
     nullptr, false, "t2Fish", true, &P::t2FishSp, "t2Fish", nullptr, nullptr,
     19, Preferences::t2Fishxp},

    // Second restaurant, stations; the last six are never opened by any kitchen.
    {"T2SteakStoveUpgrade", "Steak Stove", 1, K, "t2SteakStoveLock", "t2SteakStoveupdate",
     nullptr, 0, "Unlock at level 1", 25, kNone, kNone,
     {station(1200, 25, 10, 2, 20), station(2550, 35, 20, 3, 40)}, " x Stoves", true,
     "stove_steak", false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"T2SteakPlateUpgrade", "Steak Plates", 1, K, "t2SteakPlateLock", "t2SteakPlateupdate",
     nullptr, 0, "Unlock at level 1", 25, kNone, kNone,
     {station(1550, 25, 10, 2, dash), station(2950, 40, 20, 3, dash)}, " x Plates", false,
     "plate_steak", false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"T2JuiceMachineUpgrade", "Juice Machine", 1, K, "T2JuiceMachineLock",
     "T2JuiceMachineupdate", nullptr, 0, "Unlock at level 1", 24, kNone, kNone,
     {station(1200, 24, 10, 2, 20), station(2500, 37, 20, 3, 40)}, " x Machines", true,
     "juice_machine", false, nullptr, nullptr, nullptr, nullptr,
     kAlwaysOpen, 0},
    {"T2BBQStoveUpgrade", "Tikka Stove", 1, K, "t2BBQStoveLock", "t2BBQStoveupdate", nullptr, 0,
     "Unlock at level 4", 18, kNone, kNone,
     {station(1550, 18, 10, 2, 20), station(2450, 28, 20, 3, 40)}, " x Stoves", true,
     "stove_bbq", false, nullptr, nullptr, nullptr, nullptr,
     4, 0},
    {"T2BBQPlateUpgrade", "Tikka Plates", 1, K, "t2BBQPlateLock", "t2BBQPlateupdate", nullptr, 0,
     "Unlock at level 4", 28, kNone, kNone,
     {station(1600, 28, 10, 2, dash), station(2550, 38, 20, 3, dash)}, " x Plates", false,
     "plate_bbq",
     false, nullptr, nullptr, nullptr, nullptr,
     4, 0},
    {"T2IceCreamMachineUpgrade", "Ice Cream Machine", 1, K, "t2IceCreamMachineLock",
     "t2IceCreamMachineupdate", nullptr, 0, "Unlock at level 17", 17, kNone, kNone,
     {station(1200, 17, 10, dash, 20), station(2500, 30, 20, dash, 40)}, nullptr, true,
     "icecream_machine", false, nullptr, nullptr, nullptr, nullptr,
     17, 0},
    {"T2FishStoveUpgrade", "Fish Fryer", 1, K, "t2FishStoveLock", "t2FishStoveupdate", nullptr,
     0, "Unlock at level 19", 22, kNone, kNone,
     {station(1650, 22, 10, 2, 20), station(2850, 34, 20, 3, 40)}, " x Trays", true,
     "fish_maker", true, nullptr, nullptr, nullptr, nullptr,
     19, 0},
    {"T2FishPlateUpgrade", "Fish Plates", 1, K, "t2FishPlateLock", "t2FishPlateupdate", nullptr,
     0, "Unlock at level 19", 30, kNone, kNone,
     {station(1500, 30, 10, 2, dash), station(2900, 35, 20, 3, dash)}, " x Plates", false, "holder",
     false, nullptr, nullptr, nullptr, nullptr,
     19, 0},
    {"T2KababStoveUpgrade", "Kabab Stove", 1, K, "t2KababStoveLock", "t2KababStoveupdate",
     nullptr, 0, "Unlock at level 8", 25, kNone, kNone,
     {station(1400, 25, 10, 2, 20), station(2300, 40, 20, 3, 40)}, " x Stoves", true,
     "stove_bbq", false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
    {"T2KababPlateUpgrade", "Kabab Plates", 1, K, "t2KababPlateLock", "t2KababPlateupdate",
     nullptr, 0, "Unlock at level 8", 27, kNone, kNone,
     {station(1500, 27, 10, 2, dash), station(2900, 35, 20, 3, dash)}, " x Plates", false,
     "plate_bbq",
     false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
    {"T2BJuiceMachineUpgrade", "Berry Juice Machine", 1, K, "t2BJuiceMachineLock",
     "t2BJuiceMachineupdate", nullptr, 0, "Unlock at level 6", 20, kNone, kNone,
     {station(2000, 20, 10, dash, 20), station(3050, 30, 20, dash, 40)}, nullptr, true,
     "juice_machine", false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
    {"T2OJuiceMachineUpgrade", "Orange Juice Machine", 1, K, "t2OJuiceMachineLock",
     "t2OJuiceMachineupdate", nullptr, 0, "Unlock at level 30", 22, kNone, kNone,
     {station(1500, 22, 10, dash, 20), station(2850, 32, 20, dash, 40)}, nullptr, true,
     "juice_machine", false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
    {"T2YJuiceMachineUpgrade", "Lemon Juice Machine", 1, K, "t2YJuiceMachineLock",
     "t2YJuiceMachineupdate", nullptr, 0, "Unlock at level 68", 25, kNone, kNone,
     {station(1300, 25, 10, dash, 20), station(2500, 38, 20, dash, 40)}, nullptr, true,
     "juice_machine", false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
    {"T2SoupMachineUpgrade", "Soup Machine", 1, K, "t2SoupMachineLock", "t2SoupMachineupdate",
     nullptr, 0, "Unlock at level 15", 20, kNone, kNone,
     {station(1500, 20, 10, dash, 20), station(2450, 30, 20, dash, 40)}, nullptr, true,
     "icecream_machine", false, nullptr, nullptr, nullptr, nullptr,
     kNeverOpens, 0},
};
    // clang-format on
    return all;
}

}  // namespace

// Rows come in table order: first restaurant ingredients, then its stations, then the same two
// groups for the second restaurant. A caller that filters by restaurant and tab therefore gets
// them in the order written here. The level in lockMessage and the number in opensAt are separate
// values that nothing ties together, so a changed opening level has to be edited in both. Rows
// with kNeverOpens still carry a message that names a level.
std::span<const Item> items() {
    // The vector is a function-local static, so whichever caller comes first builds it, even one
    // running during start-up before main. The span copies no rows, and it stays valid for the
    // rest of the run because the vector is const and cannot grow or move its elements.
    return rows();
}

// The whole name is compared as text, with case: "BPattyUpgrade" finds the patty, while "BPatty"
// or "bPattyUpgrade" finds nothing. An empty name also gives null, since no row has an empty class
// name. The scan is linear over a few dozen rows. The pointer returned refers to the shared row,
// so the caller must not delete it.
const Item* findItem(std::string_view className) {
    // The loop variable has to stay a reference. The function returns its address, and with a copy
    // that address would dangle as soon as the function returned. Each row also needs a non-null
    // className, because comparing a string_view with a null character pointer is undefined.
    for (const Item& row : rows())
        if (className == row.className) return &row;
    // A miss is an ordinary answer here and is left to the caller to handle; keysOf is the one
    // that turns it into an error.
    return nullptr;
}

// For "BPattyUpgrade" the result is "bpattyprice", the patty's XP from Preferences, "bPattyLock"
// and "bPattyupdate". For "BPlateUpgrade" it is a null price key, 0 XP, "bPlateLock" and
// "bPlateupdate", so a caller must check priceKey before it makes a std::string from it. The
// pointers refer to string literals and stay valid for the whole run.
ItemKeys keysOf(std::string_view className) {
    const Item* item = findItem(className);
    // When this is thrown while a namespace-scope table is being initialised, no handler can catch
    // it and the program terminates. The string_view is turned into a std::string first so that it
    // can be joined to the message.
    if (!item) throw std::logic_error("catalogue/Items.cpp has no item " + std::string(className));
    // The row's levelKey becomes upgradeKey. Both keys at the end are plain character pointers, so
    // swapping them would still compile and would mix up locks and upgrade levels.
    return {item->priceKey, item->xp, item->lockKey, item->levelKey};
}

// Lock keys can't be worked out from class names, so they have to be looked up as spelled in the
// table: "HbreadUpgrade" has "hBraedLock", and "T2JuiceLock" starts with a capital where
// "t2SteakLock" does not. The comparison respects case, as in findItem.
const Item* itemWithLockKey(std::string_view lockKey) {
    // The first match wins. Lock keys are unique across both restaurants at present, and a new row
    // that reused one would never be reached from here.
    for (const Item& row : rows())
        if (lockKey == row.lockKey) return &row;
    return nullptr;
}

}  // namespace catalogue
