#pragma once
// The kitchen stations of both restaurants, laid out below the counter. The kitchen scene
// builders call these after the counter side exists and before the tutorial, which points at
// the stations.
//
// The kitchen area runs from the counter front (y = 0.3) down to the bottom edge (y = -5). Its
// left part, x from -7.5 to 2.6, holds the plates, stoves, steamers, ingredient dispensers and
// the dustbin built here. The rectangle x from 2.6 to 7.5, y from -5.0 to 0.3 is left free for
// the machines, their holders and cups and the dessert tray (the ready stations' layout).
#include "engine/GameObject.h"
#include "engine/World.h"

class Table_Manager;
class Item_Manager;
class Plate_Manager;
class Stove_Manager;
class Steamer_Manager;
class DustBin;

namespace game {

inline constexpr float kKitchenTop = 0.3f;
inline constexpr float kReadyStationsLeft = 2.6f;

struct KitchenRefs {
    // Given by the scene builder.
    Table_Manager* table = nullptr;
    eng::GameObject* kitchen = nullptr;  // parent of every station
    // Built here; the ready stations add their items to items->readyItems.
    Item_Manager* items = nullptr;
    Plate_Manager* plates = nullptr;
    Stove_Manager* stoves = nullptr;
    Steamer_Manager* steamers = nullptr;
    DustBin* dustBin = nullptr;
};

// Each also wires the managers and the dustbin into refs.table.
void buildFoodTruckKitchen(eng::World& w, KitchenRefs& refs);
void buildTable2Kitchen(eng::World& w, KitchenRefs& refs);

}  // namespace game
