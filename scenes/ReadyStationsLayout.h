#pragma once
// The ready stations of both kitchens, in the right-hand part of the kitchen below the counter:
// "FoodTruck": chicken fryer and fries fryer with three holders each, three coffee machines,
//   the dessert tray of seven.
// "Table2New": fish fryer with three holders, three ice-cream and three juice machines.
// The kitchen scene builders call these after the counter; the stations' managers come back so
// the scene can hand them on (Item_Manager.readyItems takes `readyItems`).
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
// readyItemHolder_Manager is set to the holders' manager.
ReadyStations buildFoodTruckReadyStations(eng::World& w, eng::GameObject* kitchen,
                                          Table_Manager* table);
ReadyStations buildTable2ReadyStations(eng::World& w, eng::GameObject* kitchen,
                                       Table_Manager* table);

}  // namespace game
