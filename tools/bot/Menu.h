#pragma once
// What a player learns of each kitchen from playing it: which dispenser makes what, where a dish
// is assembled, and which order each finished plate answers. Names are those the scene shows.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace bot {

// A dish built on a plate: optional bread, a main item cooked on a stove, add-ons on top.
struct PlateDish {
    std::string bread;                          // dispenser path, empty when the dish has none
    std::string main;                           // dispenser of the raw item
    std::string stove;                          // component of its stoves
    std::string plate;                          // component of its plates
    bool steamer = false;                       // a cooked item nothing takes can wait in a steamer
    std::map<std::string, std::string> addOns;  // add-on -> dispenser path
    std::map<std::string, std::set<std::string>> orders;  // order id -> its add-ons
};

// A dish that makes itself and waits to be picked: cups, desserts, fried batches.
struct ReadyDish {
    std::string order;
    std::string item;    // component of the item the player taps to serve
    std::string holder;  // component of the holders it lies on (empty: the item is the cup)
    std::string maker;   // component of the machine that is busy while making (empty: none)
    std::string start;   // path tapped to start a batch (empty: refills by itself)
};

struct Menu {
    std::vector<PlateDish> plates;
    std::vector<ReadyDish> ready;
};

inline const Menu& menuOf(int restaurant) {
    static const Menu first{
        {{"Kitchen/BurgerBread",
          "Kitchen/BurgerPatty",
          "BPattyStoves",
          "BurgerPlate",
          false,
          {{"cheese", "Kitchen/Cheese"}, {"salad", "Kitchen/Salad"}},
          {{"T1_A1", {}},
           {"T1_A2", {"salad"}},
           {"T1_A3", {"cheese"}},
           {"T1_A4", {"cheese", "salad"}}}},
         {"Kitchen/HotBread",
          "Kitchen/HotPatty",
          "HPattyStoves",
          "HotPlate",
          true,
          {{"sauce", "Kitchen/Sause"}, {"mustard", "Kitchen/Mustard"}},
          {{"T1_B1", {}}, {"T1_B2", {"sauce"}}, {"T1_B3", {"mustard"}}}}},
        {{"T1_C1", "Coffee", "", "", ""},
         {"T1_E1", "Desserts", "", "", ""},
         {"T1_D1", "Chicken", "ChickenHolder", "ChickenMaker", "Kitchen/ChickenTray"},
         {"T1_F1", "Fries", "FriesHolder", "FriesMaker", "Kitchen/FriesMaker"}}};
    static const Menu second{
        {{"",
          "Kitchen/T2Steak",
          "T2SteakStove",
          "T2SteakPlate",
          false,
          {{"salad", "Kitchen/T2SteakSalad"}, {"sauce", "Kitchen/T2SteakSause"}},
          {{"T2_A1", {}},
           {"T2_A2", {"sauce"}},
           {"T2_A3", {"salad"}},
           {"T2_A4", {"salad", "sauce"}}}},
         {"",
          "Kitchen/T2BBQ",
          "T2BBQStove",
          "T2BBQPlate",
          false,
          {{"salad", "Kitchen/T2BBQSalad"}, {"sauce", "Kitchen/T2BBQSause"}},
          {{"T2_B1", {}},
           {"T2_B2", {"sauce"}},
           {"T2_B3", {"salad"}},
           {"T2_B4", {"salad", "sauce"}}}}},
        {{"T2_J1", "T2Juice", "", "", ""},
         {"T2_I1", "T2IceCream", "", "", ""},
         {"T2_F1", "T2Fish", "T2FishHolder", "T2FishMaker", "Kitchen/FishTray"}}};
    return restaurant == 2 ? second : first;
}

// The orders an upgrade row helps, read from the title it shows ("Burger Stove" helps every
// burger); a row for a station this menu never uses helps none.
inline std::set<std::string> ordersHelpedBy(const std::string& title) {
    static const std::set<std::string> burgers{"T1_A1", "T1_A2", "T1_A3", "T1_A4"};
    static const std::set<std::string> hotDogs{"T1_B1", "T1_B2", "T1_B3"};
    static const std::set<std::string> steaks{"T2_A1", "T2_A2", "T2_A3", "T2_A4"};
    static const std::set<std::string> tikka{"T2_B1", "T2_B2", "T2_B3", "T2_B4"};
    static const std::map<std::string, std::set<std::string>> rows{
        {"Burger Bun", burgers},
        {"Burger Patty", burgers},
        {"Burger Stove", burgers},
        {"Burger Plates", burgers},
        {"Cheese", {"T1_A3", "T1_A4"}},
        {"Salad", {"T1_A2", "T1_A4"}},
        {"Sausage", hotDogs},
        {"Hot Dog Bun", hotDogs},
        {"Hot Dog Stove", hotDogs},
        {"Hot Dog Plates", hotDogs},
        {"Steamer", hotDogs},
        {"Sauce", {"T1_B2"}},
        {"Mustard", {"T1_B3"}},
        {"Coffee", {"T1_C1"}},
        {"Coffee Machine", {"T1_C1"}},
        {"Chicken", {"T1_D1"}},
        {"Chicken Fryer", {"T1_D1"}},
        {"Cake", {"T1_E1"}},
        {"Fries", {"T1_F1"}},
        {"Fries Fryer", {"T1_F1"}},
        {"Steak", steaks},
        {"Steak Stove", steaks},
        {"Steak Plates", steaks},
        {"Steak Salad", {"T2_A3", "T2_A4"}},
        {"Steak Sauce", {"T2_A2", "T2_A4"}},
        {"Tikka", tikka},
        {"Tikka Stove", tikka},
        {"Tikka Plates", tikka},
        {"Tikka Salad", {"T2_B3", "T2_B4"}},
        {"Tikka Sauce", {"T2_B2", "T2_B4"}},
        {"Juice", {"T2_J1"}},
        {"Juice Machine", {"T2_J1"}},
        {"Ice Cream", {"T2_I1"}},
        {"Ice Cream Machine", {"T2_I1"}},
        {"Fish", {"T2_F1"}},
        {"Fish Fryer", {"T2_F1"}},
        {"Fish Plates", {"T2_F1"}}};
    auto it = rows.find(title);
    return it == rows.end() ? std::set<std::string>{} : it->second;
}

}  // namespace bot
