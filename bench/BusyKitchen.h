#pragma once
// The first kitchen in full swing, shared by the benchmarks: every station open and upgraded,
// three customers waiting, patties and sausages on the stoves, both fryers running, the coffee
// machines full.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace bench {

class BusyKitchen {
  public:
    static constexpr float kFrame = 1.0f / 60;

    // The kitchen just opened, as a launch into it shows it; makeBusy() fills it.
    BusyKitchen() {
        eng::EngineConfig config;
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        openEverything();
        game::registerScenes(engine_->world());
        game::chooseLevel("FoodTruck", 6);
        engine_->world().loadSceneNow("FoodTruck");
    }
    void makeBusy() {
        step(31);  // three customers waiting, nobody walking
        for (const char* station : {"BurgerPatty", "BurgerPatty", "BurgerBread", "HotPatty",
                                    "HotPatty", "HotBread", "FriesMaker", "ChickenTray"})
            tap(std::string("Kitchen/") + station);
        step(1.5f);
    }
    // Game time held still: every later frame draws the same moment.
    void holdStill() { engine_->clock().timeScale = 0; }
    eng::Engine& engine() { return *engine_; }

  private:
    static void openEverything() {
        for (const auto& key : Preferences::intKeys()) {
            const std::string_view k = key.key;
            if (k.ends_with("Lock")) Preferences::setInt(k, 1);
            if (k.ends_with("update")) Preferences::setInt(k, 2);
            if (k.find("tut") != k.npos || k.find("Tut") != k.npos) Preferences::setInt(k, 2);
        }
        Preferences::set_Level_Locking(40);
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_->frame(kFrame);
    }
    void tap(const std::string& path) {
        eng::GameObject* o = engine_->world().findPath(path);
        if (!o) return;
        const eng::Vec2 at = engine_->camera().worldToScreen(o->position());
        engine_->input().press(at.x, at.y);
        engine_->input().release(at.x, at.y);
        engine_->frame(kFrame);
    }

    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace bench
