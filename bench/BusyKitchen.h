#pragma once
// The first kitchen in full swing, shared by the desktop benchmarks and the browser's (which
// builds it in its page's own engine): every station open and upgraded, three customers waiting,
// patties and sausages on the stoves, both fryers running, the coffee machines full.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace bench {

inline constexpr float kBusyFrame = 1.0f / 60;

// Every station open and upgraded, the lessons done, and the kitchen loaded at level 6: the
// kitchen just opened, as a launch into it shows it.
inline void openBusyKitchen(eng::Engine& e) {
    for (const auto& key : Preferences::intKeys()) {
        const std::string_view k = key.key;
        if (k.ends_with("Lock")) Preferences::setInt(k, 1);
        if (k.ends_with("update")) Preferences::setInt(k, 2);
        if (k.find("tut") != k.npos || k.find("Tut") != k.npos) Preferences::setInt(k, 2);
    }
    Preferences::set_Level_Locking(40);
    if (!e.world().hasScene("FoodTruck")) game::registerScenes(e.world());
    game::chooseLevel("FoodTruck", 6);
    e.world().loadSceneNow("FoodTruck");
}

// Plays the opened kitchen into full swing.
inline void fillBusyKitchen(eng::Engine& e) {
    const auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kBusyFrame + 0.5f); ++i) e.frame(kBusyFrame);
    };
    const auto tap = [&](const std::string& path) {
        eng::GameObject* o = e.world().findPath(path);
        if (!o) return;
        const eng::Vec2 at = e.camera().worldToScreen(o->position());
        e.input().press(at.x, at.y);
        e.input().release(at.x, at.y);
        e.frame(kBusyFrame);
    };
    step(31);  // three customers waiting, nobody walking
    for (const char* station : {"BurgerPatty", "BurgerPatty", "BurgerBread", "HotPatty", "HotPatty",
                                "HotBread", "FriesMaker", "ChickenTray"})
        tap(std::string("Kitchen/") + station);
    step(1.5f);
}

// Open, fill, and hold game time still, so every later frame draws the same moment.
inline void makeKitchenBusy(eng::Engine& e) {
    openBusyKitchen(e);
    fillBusyKitchen(e);
    e.clock().timeScale = 0;
}

#ifdef COUNTER_RUSH_DATA_DIR
// The busy kitchen in an engine of its own, for the desktop benchmarks, which are built with
// the data folder's place (the browser's page brings its own engine and data).
class BusyKitchen {
  public:
    static constexpr float kFrame = kBusyFrame;

    BusyKitchen() {
        eng::EngineConfig config;
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        openBusyKitchen(*engine_);
    }
    void makeBusy() { fillBusyKitchen(*engine_); }
    void holdStill() { engine_->clock().timeScale = 0; }
    eng::Engine& engine() { return *engine_; }

  private:
    std::unique_ptr<eng::Engine> engine_;
};
#endif

}  // namespace bench
