#include "ReadyKitchenKit.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "level/Customer_Manager.h"
#include "level/Target.h"
#include "progress/Preferences.h"
#include "scenes/CounterScene.h"
#include "scenes/Game.h"
#include "scenes/KitchenScenes.h"
#include "scenes/ReadyStationsLayout.h"
#include "scenes/TutorialLayout.h"

namespace readytest {
namespace {

// The counter as the real kitchens build it, with a driver that sends only the test's
// customers, one every 9 s from 7 s on.
game::RestaurantLook look(const std::string& scene) {
    bool first = scene == game::kFoodTruckScene;
    return {first ? game::kFoodTruckScene : game::kTable2Scene,
            first ? 1 : 2,
            first ? "bg_foodtruck" : "bg_table2",
            first ? "counter" : "counter_t2",
            !first,
            first ? 5 : 4,
            4,
            {},
            1,
            first ? 2 : 6,
            first ? 1 : 5,
            1.5f,
            1.2f,
            first ? "music_foodtruck" : "music_table2"};
}

// The kitchen scenes with the ready stations laid out by their own builder, as the kitchen
// scene builders call it.
void registerReadyKitchen(eng::World& w, const std::string& scene) {
    w.registerScene(scene, [scene](eng::World& world) {
        game::CounterParts parts = game::buildCounterScene(world, look(scene));
        if (scene == game::kFoodTruckScene) {
            game::buildFoodTruckReadyStations(world, parts.kitchen, parts.table);
            game::buildFoodTruckTutorial(world);
        } else {
            game::buildTable2ReadyStations(world, parts.kitchen, parts.table);
            game::buildTable2Tutorial(world);
        }
    });
}

std::string levelFile(const std::string& customers) {
    // Long patience and a long countdown: nobody leaves before the test is done with them.
    std::string level =
        R"({"Time": 900, "Customer Time": 900, "Coins": 0, "Customers": )" + customers + "}";
    return "[[], [" + level + "], [" + level + "]]";
}

}  // namespace

ReadyKitchen::ReadyKitchen(KitchenOptions options) {
    eng::EngineConfig config;
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    engine_->resources().overrideText("JasonTesting", levelFile(options.customers));
    // A returning player: the serving tutorials of level 1 are behind them.
    Preferences::set_orderServeTut(2);
    Preferences::set_t2orderServeTut(2);
    for (const auto& [key, value] : options.keys)
        EXPECT_TRUE(Preferences::setInt(key, value)) << "no such key: " << key;
    game::registerScenes(engine_->world());
    registerReadyKitchen(engine_->world(), options.scene);
    game::chooseLevel(options.scene, 1);
    engine_->world().loadSceneNow(options.scene);
}

void ReadyKitchen::step(double seconds) {
    int n = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
}

bool ReadyKitchen::stepUntil(const std::function<bool()>& condition, double limit) {
    int n = static_cast<int>(limit / kFrame);
    for (int i = 0; i < n; ++i) {
        if (condition()) return true;
        engine_->frame(kFrame);
    }
    return condition();
}

eng::GameObject* ReadyKitchen::object(const std::string& path) {
    eng::GameObject* o = world().findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
}

void ReadyKitchen::tap(eng::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    eng::Vec2 at = engine_->camera().worldToScreen(obj->position());
    engine_->input().press(at.x, at.y);
    engine_->input().release(at.x, at.y);
    engine_->frame(kFrame);
}

Customer* ReadyKitchen::waitingFor(const std::string& orderId, double limit) {
    Customer* found = nullptr;
    stepUntil(
        [&] {
            auto* counter = world().findFirst<Customer_Manager>(true);
            for (auto& r : counter->customerOnTable) {
                Customer* c = r.alive();
                if (c && c->isWaiting && c->customerIds.contains(orderId)) {
                    found = c;
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

bool ReadyKitchen::served(Customer& c, int itemsBefore, double limit) {
    return stepUntil([&] { return servedCount(c) > itemsBefore; }, limit);
}

int ReadyKitchen::coinsEarned() { return world().findFirst<Target>(true)->coinsGot; }

int servedCount(const Customer& c) {
    return static_cast<int>(std::count(c.TickChecks.begin(), c.TickChecks.end(), "Served"));
}

}  // namespace readytest
