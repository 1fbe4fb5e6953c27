#include "scenes/ReadyStationsLayout.h"

#include "kitchen/Chicken.h"
#include "kitchen/ChickenHolder.h"
#include "kitchen/ChickenMaker.h"
#include "kitchen/Coffee.h"
#include "kitchen/CoffeeMaker.h"
#include "kitchen/CoffeeManager.h"
#include "kitchen/Fries.h"
#include "kitchen/FriesHolder.h"
#include "kitchen/FriesMaker.h"
#include "kitchen/Maker_Manager.h"
#include "kitchen/ReadyItemHolder_Manager.h"
#include "kitchen/T2Fish.h"
#include "kitchen/T2FishHolder.h"
#include "kitchen/T2FishMaker.h"
#include "kitchen/T2IceCream.h"
#include "kitchen/T2IceCreamMaker.h"
#include "kitchen/T2IcecreamManager.h"
#include "kitchen/T2Juice.h"
#include "kitchen/T2JuiceMaker.h"
#include "kitchen/T2JuiceManager.h"
#include "level/Table_Manager.h"
#include "scenes/ReadyStationParts.h"

namespace game {
namespace {

using namespace ready;

// Every station stands in the area KitchenLayout.h leaves free (right of x = 2.6, below the
// counter front at y = 0.3, above the bottom edge): drinks along the top, the fryers and their
// holders below them, the dessert tray and the fish fryer at the bottom. Pictures are drawn at
// their art size; trays a little smaller, since each copy a batch makes has its tray's size and
// three of them stack on the holders.

std::array<std::string, 3> looks(const std::string& name) {
    return {name, name + "_L1", name + "_L2"};
}
std::vector<std::string> lookList(const std::string& name) {
    auto l = looks(name);
    return {l.begin(), l.end()};
}

const BatchStationSpec& chickenStation() {
    static const BatchStationSpec s{
        .name = "Chicken",
        .machineAt = {3.4f, -2.2f, 0},
        .machineSps = looks("chicken_fryer"),
        .machineLockedSp = "chicken_fryer_locked",
        .machineTakesTaps = false,
        .trayAt = {3.4f, -2.75f, 0},  // in front of the fryer
        .traySp = "tray_Chicken",
        .traySize = {1.0f, 0.72f},
        .touchSize = {1.0f, 0.72f},
        .trayLockSp = "tray_Chicken_locked",
        .trayUISps = lookList("tray_Chicken"),
        .plateSps = {},
        .itemId = "T1_D1",
        .holdersAt = {{4.9f, -1.7f, 0}, {4.9f, -2.35f, 0}, {4.9f, -3.0f, 0}},
        .holderSp = "holder",
        .holderLockSp = "holder_locked"};
    return s;
}

// The fries wait in a box beside the fryer; the box itself does nothing, the fryer starts them.
const BatchStationSpec& friesStation() {
    static const BatchStationSpec s{
        .name = "Fries",
        .machineAt = {6.4f, -2.2f, 0},
        .machineSps = looks("fryer"),
        .machineLockedSp = "fryer_locked",
        .machineTakesTaps = true,
        .trayAt = {7.0f, -0.8f, 0},
        .traySp = "Fries",
        .traySize = {0.56f, 0.7f},
        .touchSize = {0.56f, 0.7f},
        .trayLockSp = "",
        .trayUISps = {},
        .plateSps = {},
        .itemId = "T1_F1",
        .holdersAt = {{6.7f, -3.4f, 0}, {6.7f, -3.95f, 0}, {6.7f, -4.5f, 0}},
        .holderSp = "holder",
        .holderLockSp = "holder_locked"};
    return s;
}

const BatchStationSpec& fishStation() {
    static const BatchStationSpec s{
        .name = "Fish",
        .machineAt = {3.4f, -4.2f, 0},
        .machineSps = looks("fish_maker"),
        .machineLockedSp = "fish_maker_locked",
        .machineTakesTaps = false,
        .trayAt = {5.0f, -4.4f, 0},  // beside the fryer
        .traySp = "tray_t2Fish",
        .traySize = {1.05f, 0.7f},
        .touchSize = {1.05f, 0.7f},
        .trayLockSp = "tray_t2Fish_locked",
        .trayUISps = lookList("tray_t2Fish"),
        .plateSps = lookList("t2Fish"),
        .itemId = "T2_F1",
        .holdersAt = {{6.8f, -3.0f, 0}, {6.8f, -3.65f, 0}, {6.8f, -4.3f, 0}},
        .holderSp = "holder",
        .holderLockSp = "holder_locked"};
    return s;
}

// A thin stream from the machine's spout into the cup while it fills.
Effect stream(eng::Color c) {
    return {{0, 0.62f, 0}, {0.08f, 0.36f}, c};
}

const FillingRowSpec& coffeeRow() {
    static const FillingRowSpec s{.name = "Coffee",
                                  .rowAt = {4.5f, -0.5f, 0},
                                  .machineX = {-1.25f, 0, 1.25f},
                                  .machineSp = "coffee_machine",
                                  .machineSize = {1.2f, 1.6f},
                                  .cupAt = {0, -0.4f, 0},
                                  .cupSize = {0.8f, 0.8f},
                                  .cupSps = looks("cup_coffee_empty"),
                                  .drinkSps = looks("Coffee"),
                                  .effects = {stream({0.45f, 0.27f, 0.15f, 1})},
                                  .itemId = "T1_C1"};
    return s;
}

const FillingRowSpec& iceCreamRow() {
    static const FillingRowSpec s{
        .name = "IceCream",
        .rowAt = {4.4f, -0.6f, 0},
        .machineX = {-1.2f, 0, 1.2f},
        .machineSp = "icecream_machine",
        .machineSize = {1.2f, 1.8f},
        .cupAt = {0, -0.45f, 0},
        .cupSize = {0.6f, 1.0f},
        .cupSps = looks("cone_empty"),
        .drinkSps = looks("t2IceCream"),
        .effects = {stream({1, 0.95f, 0.85f, 1}), stream({1, 0.7f, 0.8f, 1})},
        .itemId = "T2_I1"};
    return s;
}

const FillingRowSpec& juiceRow() {
    static const FillingRowSpec s{
        .name = "Juice",
        .rowAt = {4.4f, -2.45f, 0},
        .machineX = {-1.2f, 0, 1.2f},
        .machineSp = "juice_machine",
        .machineSize = {1.2f, 1.8f},
        .cupAt = {0, -0.45f, 0},
        .cupSize = {0.6f, 1.0f},
        .cupSps = looks("cup_juice_empty"),
        .drinkSps = looks("T2Juice"),
        .effects = {stream({1, 0.6f, 0.1f, 1}), stream({0.9f, 0.2f, 0.2f, 1}),
                    stream({0.4f, 0.8f, 0.3f, 1})},
        .itemId = "T2_J1"};
    return s;
}

std::vector<std::string> dessertLooks(const std::string& suffix) {
    std::vector<std::string> out;
    for (int i = 1; i <= 7; ++i) out.push_back("dessert_" + std::to_string(i) + suffix);
    return out;
}

// Seven desserts in two rows, served left to right, top row first. Once all are gone the tray
// refills over 8 s: long enough to feel the gap, short next to a customer's patience.
const DessertTraySpec& dessertTray() {
    static const DessertTraySpec s{
        .at = {4.2f, -4.2f, 0},
        .traySp = "dessert_tray",
        .traySize = {3.2f, 1.6f},
        .dessertsAt = {{-1.2f, 0.35f, 0},
                       {-0.4f, 0.35f, 0},
                       {0.4f, 0.35f, 0},
                       {1.2f, 0.35f, 0},
                       {-0.8f, -0.4f, 0},
                       {0, -0.4f, 0},
                       {0.8f, -0.4f, 0}},
        .dessertSize = {0.75f, 0.75f},
        .touchSize = {0.75f, 0.75f},
        .cakeSps = {dessertLooks(""), dessertLooks("_L1"), dessertLooks("_L2")},
        .makingTime = 8.0f,
        .ringAt = {0, 0, 0},
        .itemId = "T1_E1"};
    return s;
}

struct Managers {
    Wiring wiring;
    ReadyItemHolder_Manager* holders;
};

Managers buildManagers(eng::World& w, eng::GameObject* kitchen, Table_Manager* table) {
    auto* makers = w.create("Maker_Manager", kitchen)->add<Maker_Manager>();
    makers->table_Manager = table;
    auto* holders = w.create("ReadyItemHolder_Manager", kitchen)->add<ReadyItemHolder_Manager>();
    holders->table_Manager = table;
    if (table) table->addStation(ItemKind::Made, holders, &ReadyItemHolder_Manager::Item_SentDown);
    return {{kitchen, table, makers}, holders};
}

ReadyStations finish(const Managers& m, const Built& built) {
    for (Maker* maker : built.makers) m.wiring.makers->maker.emplace_back(maker);
    for (ReadyItemHolder* h : built.holders) m.holders->readyItemHolder.emplace_back(h);
    return {m.wiring.makers, m.holders, built.readyItems};
}

}  // namespace

ReadyStations buildFoodTruckReadyStations(eng::World& w, eng::GameObject* kitchen,
                                          Table_Manager* table) {
    Managers m = buildManagers(w, kitchen, table);
    Built built;
    buildBatchStation<ChickenMaker, Chicken, ChickenHolder>(w, m.wiring, chickenStation(), built);
    buildBatchStation<FriesMaker, Fries, FriesHolder>(w, m.wiring, friesStation(), built);
    // The coffee machines take their lock and fill time from their manager, not Maker_Manager.
    Built drinks;
    buildFillingRow<CoffeeManager, CoffeeMaker, Coffee>(w, m.wiring, coffeeRow(), drinks);
    buildDessertTray(w, m.wiring, dessertTray(), built);
    built.readyItems.insert(built.readyItems.end(), drinks.readyItems.begin(),
                            drinks.readyItems.end());
    return finish(m, built);
}

ReadyStations buildTable2ReadyStations(eng::World& w, eng::GameObject* kitchen,
                                       Table_Manager* table) {
    Managers m = buildManagers(w, kitchen, table);
    Built built;
    buildBatchStation<T2FishMaker, T2Fish, T2FishHolder>(w, m.wiring, fishStation(), built);
    // The drink machines start themselves; listing them with Maker_Manager too would only
    // schedule their first fill twice.
    Built drinks;
    buildFillingRow<T2IcecreamManager, T2IceCreamMaker, T2IceCream>(w, m.wiring, iceCreamRow(),
                                                                    drinks);
    buildFillingRow<T2JuiceManager, T2JuiceMaker, T2Juice>(w, m.wiring, juiceRow(), drinks);
    built.readyItems.insert(built.readyItems.end(), drinks.readyItems.begin(),
                            drinks.readyItems.end());
    return finish(m, built);
}

}  // namespace game
