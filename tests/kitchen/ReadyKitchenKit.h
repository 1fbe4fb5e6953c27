#pragma once
// Plays a real kitchen scene headless for the ready stations: a level of the test's own
// customers, and a player's unlock and upgrade keys set before the kitchen opens.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/Customer.h"

namespace readytest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct KitchenOptions {
    std::string scene = "FoodTruck";
    // Each customer's orders, in arrival order (JSON, as the level file has them).
    std::string customers = "[]";
    std::map<std::string, int> keys;  // store values before the kitchen opens
};

class ReadyKitchen {
  public:
    explicit ReadyKitchen(KitchenOptions options);

    eng::Engine& engine() { return *engine_; }
    eng::World& world() { return engine_->world(); }
    double time() const { return engine_->clock().time; }
    void step(double seconds);
    bool stepUntil(const std::function<bool()>& condition, double limit = 60);
    // Press and release at the object's screen point, through normal input; one frame.
    void tap(eng::GameObject* obj);
    void tap(const std::string& path) { tap(object(path)); }
    eng::GameObject* object(const std::string& path);

    // The first customer at the counter still waiting for that order, stepping until one is.
    Customer* waitingFor(const std::string& orderId, double limit = 60);
    // Steps until the item has landed on its customer (it is served in the landing frame).
    bool served(Customer& c, int itemsBefore, double limit = 2);
    int coinsEarned();

    template <class T>
    std::vector<T*> all() {
        return world().findAll<T>(true);
    }

  private:
    std::unique_ptr<eng::Engine> engine_;
};

// Served items so far this visit, from the customer's ticked bubble slots.
int servedCount(const Customer& c);

}  // namespace readytest
