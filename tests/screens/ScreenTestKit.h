#pragma once
// Opens a screen around the kitchens (main screen, world map, level selects) headless on the
// shipped data, with the progress of the player described, and taps its objects through normal
// input. Every other scene of the list (start, loading screen, kitchens) is an empty stand-in,
// so that moves out of these screens land somewhere readable.
#include <map>
#include <string>

#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "progress/Preferences.h"
#include "scenes/LevelSelectScenes.h"
#include "scenes/MenuScenes.h"
#include "screens/UpdateUIManager.h"
#include "tests/engine/EngineTestKit.h"

namespace screentest {

inline constexpr float kFrame = 1.0f / 60.0f;

using Progress = std::map<std::string, int>;

class Screens {
  public:
    Screens() : e_(config()) {
        eng::World& w = e_.world();
        game::registerMainScene(w);
        game::registerWorldScene(w);
        game::registerLevelSelectScenes(w);
        std::vector<std::string> list(std::begin(game::kSceneList), std::end(game::kSceneList));
        for (const std::string& name : list)
            if (!w.hasScene(name)) w.registerScene(name, [](eng::World&) {});
        w.setSceneList(list);
    }

    eng::Engine& engine() { return e_; }
    eng::World& world() { return e_.world(); }

    // Stores the progress, then builds the scene; no frame has run yet.
    void open(const std::string& scene, const Progress& progress = {}) {
        for (const auto& [key, value] : progress) e_.store().setInt(key, value);
        world().loadSceneNow(scene);
    }
    // Opens the scene and runs its first frame, as a player arriving sees it.
    void enter(const std::string& scene, const Progress& progress = {}) {
        open(scene, progress);
        e_.frame(kFrame);
    }

    void seconds(float s) {
        for (float t = 0; t < s; t += kFrame) e_.frame(kFrame);
    }
    void tap(eng::GameObject* o) { enginetest::tapWorld(e_, o->position()); }
    void tap(const std::string& name) { tap(world().find(name)); }

    eng::GameObject* find(const std::string& name) { return world().find(name); }
    UpdateUIManager& ui() { return *world().findFirst<UpdateUIManager>(true); }
    std::string text(const eng::Ref<eng::Text>& t) { return t.get() ? t.get()->text : "<none>"; }
    int pref(const std::string& key) { return Preferences::getInt(key); }

  private:
    static eng::EngineConfig config() {
        eng::EngineConfig c;
        c.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        c.dataDir = COUNTER_RUSH_DATA_DIR;
        return c;
    }
    eng::Engine e_;
};

}  // namespace screentest
