#pragma once
// The first kitchen in full swing: every station open and upgraded, three customers waiting,
// patties and sausages on the stoves, both fryers running, the coffee machines full. Game time
// is then held still, so every frame shows that same moment. Shared by the desktop benchmarks
// and the browser's (which builds it in its page's own engine).
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace bench {

inline void makeKitchenBusy(eng::Engine& e) {
    constexpr float kFrame = 1.0f / 60;
    const auto step = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) e.frame(kFrame);
    };
    const auto tap = [&](const std::string& path) {
        eng::GameObject* o = e.world().findPath(path);
        if (!o) return;
        const eng::Vec2 at = e.camera().worldToScreen(o->position());
        e.input().press(at.x, at.y);
        e.input().release(at.x, at.y);
        e.frame(kFrame);
    };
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
    step(31);  // three customers waiting, nobody walking
    for (const char* station : {"BurgerPatty", "BurgerPatty", "BurgerBread", "HotPatty",
                                "HotPatty", "HotBread", "FriesMaker", "ChickenTray"})
        tap(std::string("Kitchen/") + station);
    step(1.5f);
    e.clock().timeScale = 0;
}

}  // namespace bench
