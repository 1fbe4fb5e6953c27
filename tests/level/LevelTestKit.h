#pragma once
// Plays a real kitchen scene headless: builds the engine on the shipped data (or on a level file
// of the test's own), hands over the level as a level button does, and steps game time.
#include <functional>
#include <optional>
#include <string>

#include "catalogue/Economy_Handler.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "kitchen/OrderServing.h"
#include "level/Customer.h"
#include "level/Customer_Manager.h"
#include "level/LevelComplete.h"
#include "level/LevelMessage.h"
#include "level/OtherUI.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace leveltest {

// The coin target the shipped level file gives a level, read straight from the file.
int shippedTarget(int table, int level);
// How many guests it sends.
int shippedGuests(int table, int level);
// Its base patience in seconds (that of a guest with three orders).
int shippedPatience(int table, int level);

inline constexpr float kFrame = 1.0f / 60.0f;

// A servable dish for the scenarios, standing in for the kitchen's plates and cups.
class TestDish : public OrderServing {
    ENG_COMPONENT(TestDish, OrderServing)
  public:
    int served = 0;
    int returned = 0;
    void OnServingAction() override { ++served; }
    void IncreaseDoubleTap() override { ++returned; }
};

// A level file whose levels 1 and 2 of both restaurants are the level described.
std::string oneLevel(int time, int customerTime, int coins, const std::string& customers);

struct LevelOptions {
    std::string scene = "FoodTruck";
    int level = 2;
    std::optional<std::optional<std::string>> levelFile;  // replaces data/JasonTesting.json
    std::function<void(eng::Engine&)> beforeLoad;         // e.g. store values of a returning player
    std::unique_ptr<eng::KeyValueStore> store;
};

class LevelRun {
  public:
    explicit LevelRun(LevelOptions options);
    LevelRun(const std::string& scene, int level) : LevelRun(shipped(scene, level)) {}
    static LevelOptions shipped(const std::string& scene, int level) {
        LevelOptions o;
        o.scene = scene;
        o.level = level;
        return o;
    }

    eng::Engine& engine() { return *engine_; }
    eng::World& world() { return engine_->world(); }
    double time() const { return engine_->clock().time; }
    // Steps frames until game time has advanced by `seconds` (game time: a pause stops it).
    void step(double seconds);
    void frames(int n);
    // Steps until the condition holds or `limit` seconds of frames have run; false on timeout.
    bool stepUntil(const std::function<bool()>& condition, double limit = 120);

    Table_Manager& table();
    Customer_Manager& counter();
    Target& target();
    OtherUI& otherUI();
    TableUIManager& hud();
    LevelComplete& result();
    LevelMessage& message();
    Customer& customer(int i);  // pool figure i, 0-based
    // The customer that was sent n-th (0-based) among those still at the counter.
    Customer* seated(size_t n);

    // A dish with that order ID, price and experience, released to the level driver as a tap
    // on a kitchen item would.
    TestDish* serve(const std::string& id, int price = 5, int xp = 1);
    // Presses and releases at an object's screen point, through normal input.
    void tap(const std::string& path);
    // A touch area in the kitchen, to watch the input lock.
    eng::BoxCollider& kitchenProbe();

  private:
    std::unique_ptr<eng::Engine> engine_;
    eng::Ref<eng::BoxCollider> probe_;
};

}  // namespace leveltest
