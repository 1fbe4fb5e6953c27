/*
 * Assembles what the kitchens share from a RestaurantLook: background, music, the table and
 * customer managers, the HUD, the seats and the panels. The pieces gather in one CounterParts,
 * which is passed to each later builder and then returned. The order of steps matters: the
 * managers are in it before the HUD, seats and panels are built, and the table takes its HUD and
 * message links only after those builders have run.
 */
#include "scenes/CounterScene.h"

#include "engine/AudioSource.h"
#include "level/Customer_Manager.h"
#include "level/LevelMessage.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "scenes/Catalogues.h"
#include "scenes/CounterSeats.h"
#include "scenes/LevelHud.h"
#include "scenes/LevelPanels.h"
#include "scenes/SceneKit.h"
#include "screens/Setting.h"

namespace game {

const std::vector<std::string>& kitchenSortingLayers() {
    static const std::vector<std::string> layers{"Background", "Customer", "Counter",  "Default",
                                                 "Bubble",     "Effects",  "DragLayer"};
    return layers;
}

CounterParts buildCounterScene(eng::World& w, const RestaurantLook& look) {
    // Set before the first sprite, which already names one of these layers.
    w.setSortingLayers(kitchenSortingLayers());
    buildCatalogues(w);

    eng::GameObject* background = kit::object(w, "Background", nullptr, {});
    kit::sprite(background, look.background, {15, 10}, "Background", 0);
    auto* music = background->add<eng::AudioSource>();
    music->clip = look.music;
    music->loop = true;
    music->music = true;
    // The stored switches decide what sounds, as on every screen; the kitchen has no panel.
    auto* setting = background->add<Setting>();
    setting->bg_sound = music;

    CounterParts parts;
    parts.setting = setting;
    parts.levelSelectScene = look.levelSelectSceneNumber;
    eng::GameObject* driver = w.create("Table_Manager");
    parts.table = driver->add<Table_Manager>();
    parts.table->Table_Number = look.tableNumber;
    parts.table->InitialCustomers = look.initialCustomers;
    parts.table->tutorialLevels = look.tutorialLevels;
    parts.table->jumpPower = look.binJumpPower;
    parts.customers = w.create("Customer_Manager")->add<Customer_Manager>();
    // The managers point at each other, so both must exist before either link is made.
    parts.customers->table_Manager = parts.table;
    parts.table->customer_Manager = parts.customers;
    parts.table->addStation(ItemKind::Serving, parts.customers, &Customer_Manager::ServingReceived);

    buildLevelHud(w, parts);
    parts.table->tableUIManager = parts.hud;
    buildCounterSeats(w, look, parts);
    buildLevelPanels(w, look, parts);
    parts.table->levelMessage = parts.message;
    // Handed back empty, for the caller to fill; the table already holds the same object.
    parts.kitchen = w.create("Kitchen");
    parts.table->kitchen = parts.kitchen;
    return parts;
}

}  // namespace game
