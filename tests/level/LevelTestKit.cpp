/*
 * Builds a headless engine around one kitchen scene and gives the level tests handles on what
 * happens in it. The constructor fixes the order: configure the engine, swap in a level file, run
 * the test's own preparation, choose the level, then load the scene. Nothing moves after that
 * until a test steps frames, each of the same fixed length. The component accessors search the
 * current world on every call, while the probe collider is kept from construction. The
 * shipped-level helpers read the data file directly, so expected values do not pass through the
 * code under test.
 */
#include "LevelTestKit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/shared/SimulatedAds.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

namespace leveltest {

namespace {
nlohmann::json shippedLevel(int table, int level) {
    std::ifstream in(std::string(COUNTER_RUSH_DATA_DIR) + "/JasonTesting.json");
    // The table number indexes the file directly, but levels count from 1, so table 1, level 2
    // reads entry [1][1]. Out-of-range numbers throw.
    return nlohmann::json::parse(in).at(table).at(level - 1);
}
}  // namespace

int shippedTarget(int table, int level) {
    return shippedLevel(table, level).at("Coins").get<int>();
}

int shippedPatience(int table, int level) {
    return shippedLevel(table, level).at("Customer Time").get<int>();
}

int shippedGuests(int table, int level) {
    return static_cast<int>(shippedLevel(table, level).at("Customers").size());
}

// The empty first element keeps 1 and 2 as the restaurants' indexes. The customers text is pasted
// in unquoted, so it must itself be a JSON array of order lists.
std::string oneLevel(int time, int customerTime, int coins, const std::string& customers) {
    std::string level = "{\"Time\": " + std::to_string(time) +
                        ", \"Customer Time\": " + std::to_string(customerTime) +
                        ", \"Coins\": " + std::to_string(coins) + ", \"Customers\": " + customers +
                        "}";
    // The level is also level 2, the first that no tutorial holds.
    return "[[], [" + level + ", " + level + "], [" + level + ", " + level + "]]";
}

LevelRun::LevelRun(LevelOptions options) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    config.store = std::move(options.store);
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    if (options.levelFile) engine_->resources().overrideText("JasonTesting", *options.levelFile);
    // Runs before any scene exists, so stored values set here are in place when the components
    // load.
    if (options.beforeLoad) options.beforeLoad(*engine_);
    game::registerScenes(engine_->world());
    game::chooseLevel(options.scene, options.level);
    engine_->world().loadSceneNow(options.scene);
    eng::GameObject* probe =
        engine_->world().create("KitchenProbe", engine_->world().find("Kitchen"));
    probe->localPosition = {0, -3, 0};
    probe_ = probe->add<eng::BoxCollider>();
}

void LevelRun::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
}

void LevelRun::step(double seconds) {
    // Frames of the reference length; while the game is paused they run but game time stands.
    int n = static_cast<int>(seconds / kFrame + 0.5);
    // The added half rounds to the nearest frame. kFrame as a float is slightly above 1/60, so 12
    // s divides to just under 720 and would otherwise be cut to 719.
    frames(n);
}

bool LevelRun::stepUntil(const std::function<bool()>& condition, double limit) {
    int n = static_cast<int>(limit / kFrame);
    for (int i = 0; i < n; ++i) {
        if (condition()) return true;
        engine_->frame(kFrame);
    }
    // The loop tests before each frame, so the state after the last one still needs this check.
    return condition();
}

namespace {
template <class T>
T& only(eng::World& w) {
    T* c = w.findFirst<T>(true);
    // Throwing lets the accessors return references without a null check in each test.
    if (!c) throw std::runtime_error("the scene has no such component");
    return *c;
}
}  // namespace

Table_Manager& LevelRun::table() {
    return only<Table_Manager>(engine_->world());
}
Customer_Manager& LevelRun::counter() {
    return only<Customer_Manager>(engine_->world());
}
Target& LevelRun::target() {
    return only<Target>(engine_->world());
}
OtherUI& LevelRun::otherUI() {
    return only<OtherUI>(engine_->world());
}
TableUIManager& LevelRun::hud() {
    return only<TableUIManager>(engine_->world());
}
LevelComplete& LevelRun::result() {
    return only<LevelComplete>(engine_->world());
}
LevelMessage& LevelRun::message() {
    return only<LevelMessage>(engine_->world());
}

Customer& LevelRun::customer(int i) {
    return *counter().customers.at(static_cast<size_t>(i)).get();
}

Customer* LevelRun::seated(size_t n) {
    auto& list = counter().customerOnTable;
    return n < list.size() ? list[n].get() : nullptr;
}

TestDish* LevelRun::serve(const std::string& id, int price, int xp) {
    eng::GameObject* obj = engine_->world().create("Dish_" + id, engine_->world().find("Kitchen"));
    obj->localPosition = {0, -2, 0};
    auto* dish = obj->add<TestDish>();
    dish->ItemId = id;
    dish->Totalprice = price;
    dish->totalXp = xp;
    dish->table_Manager = &table();
    table().Item_Received(obj);
    return dish;
}

void LevelRun::tap(const std::string& path) {
    eng::GameObject* obj = engine_->world().findPath(path);
    // A fatal assertion returns from this function alone; the calling test carries on.
    ASSERT_NE(obj, nullptr) << path;
    enginetest::tapWorld(*engine_, obj->position());
}

eng::BoxCollider& LevelRun::kitchenProbe() {
    return *probe_.get();
}

}  // namespace leveltest
