/*
 * Opens a kitchen on a level text of the test's own and lets the test play it through taps and
 * frame steps. The constructor does the whole set-up in a fixed order (level text, scenes, level
 * choice, store keys, load), so the kitchen is open when it returns. Waiting goes by condition:
 * stepUntil runs frames until a predicate holds, and waitingFor and served are built on it.
 */
#include "ReadyKitchenKit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/shared/SimulatedAds.h"
#include "level/Customer_Manager.h"
#include "level/Target.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "tests/engine/EngineTestKit.h"

namespace readytest {
namespace {

std::string levelFile(const std::string& customers) {
    // Long patience and a long countdown: nobody leaves before the test is done with them.
    std::string level =
        R"({"Time": 900, "Customer Time": 900, "Coins": 0, "Customers": )" + customers + "}";
    // The same level text fills both non-empty lists, so either one gives the same customers.
    return "[[], [" + level + "], [" + level + "]]";
}

}  // namespace

ReadyKitchen::ReadyKitchen(KitchenOptions options) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    engine_ = std::make_unique<eng::Engine>(std::move(config));
    // Has to come before the scene loads, or the kitchen would open without the test's customers.
    engine_->resources().overrideText("JasonTesting", levelFile(options.customers));
    game::registerScenes(engine_->world());
    // The level button first (it may unlock by the level select's rules), then the test's store.
    game::chooseLevel(options.scene, 1);
    // A returning player: the serving tutorials of level 1 are behind them.
    Preferences::set_orderServeTut(2);
    Preferences::set_t2orderServeTut(2);
    // Set last before the load, so a test's own key wins over the unlock pass and over the two
    // tutorial values above.
    for (const auto& [key, value] : options.keys)
        EXPECT_TRUE(Preferences::setInt(key, value)) << "no such key: " << key;
    EXPECT_TRUE(engine_->world().loadSceneNow(options.scene)) << options.scene;
}

void ReadyKitchen::step(double seconds) {
    int n = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < n; ++i) engine_->frame(kFrame);
}

bool ReadyKitchen::stepUntil(const std::function<bool()>& condition, double limit) {
    // Cuts off the fraction instead of rounding, so the wait does not run past the limit.
    int n = static_cast<int>(limit / kFrame);
    for (int i = 0; i < n; ++i) {
        // Checked before the frame, so a condition that already holds costs no game time.
        if (condition()) return true;
        engine_->frame(kFrame);
    }
    // The loop's last frame has not been checked yet.
    return condition();
}

eng::GameObject* ReadyKitchen::object(const std::string& path) {
    eng::GameObject* o = world().findPath(path);
    // Reports a missing path without stopping the test; the null goes back to the caller, and tap
    // asserts on it.
    EXPECT_NE(o, nullptr) << path;
    return o;
}

void ReadyKitchen::tap(eng::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    enginetest::tapWorld(*engine_, obj->position());
}

Customer* ReadyKitchen::waitingFor(const std::string& orderId, double limit) {
    Customer* found = nullptr;
    stepUntil(
        [&] {
            auto* counter = world().findFirst<Customer_Manager>(true);
            for (auto& r : counter->customerOnTable) {
                // alive() can give null, so each entry is tested before its fields are read.
                Customer* c = r.alive();
                if (c && c->isWaiting && c->customerIds.contains(orderId)) {
                    found = c;
                    return true;
                }
            }
            return false;
        },
        limit);
    // Null when the limit ran out with nobody waiting for that order.
    return found;
}

bool ReadyKitchen::served(Customer& c, int itemsBefore, double limit) {
    // The caller reads servedCount before the serving tap and passes it in, so one more ticked
    // slot ends the wait.
    return stepUntil([&] { return servedCount(c) > itemsBefore; }, limit);
}

int ReadyKitchen::coinsEarned() {
    return world().findFirst<Target>(true)->coinsGot;
}

int servedCount(const Customer& c) {
    return static_cast<int>(std::count(c.TickChecks.begin(), c.TickChecks.end(), "Served"));
}

}  // namespace readytest
