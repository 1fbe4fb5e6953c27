#pragma once
// The ready stations of both kitchens, in the part of the kitchen the other stations leave free
// (KitchenLayout.h: x from 2.6 to 7.5, y from -5.0 to 0.3):
// "FoodTruck": chicken fryer and fries fryer with three holders each, three coffee machines,
//   the dessert tray of seven.
// "Table2New": fish fryer with three holders, three ice-cream and three juice machines.
// The kitchen scene builders call these after buildFoodTruckKitchen / buildTable2Kitchen and
// before the tutorial, which points at the stations; `readyItems` go to Item_Manager.
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"

class Table_Manager;
class Maker_Manager;
class ReadyItemHolder_Manager;
class ReadyToServe;

namespace game {

struct ReadyStations {
    Maker_Manager* makers = nullptr;
    ReadyItemHolder_Manager* holders = nullptr;
    std::vector<ReadyToServe*> readyItems;  // trays, cups and desserts
};

// Builds under `kitchen` (null: the scene root) and wires the stations to `table`, whose
// readyItemHolder_Manager becomes the holders' manager.
ReadyStations buildFoodTruckReadyStations(eng::World& w, eng::GameObject* kitchen,
                                          Table_Manager* table);
ReadyStations buildTable2ReadyStations(eng::World& w, eng::GameObject* kitchen,
                                       Table_Manager* table);

}  // namespace game
