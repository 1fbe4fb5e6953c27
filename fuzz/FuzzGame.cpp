#include "FuzzGame.h"

#include "app/desktop/GameSetup.h"
#include "app/shared/Options.h"
#include "scenes/Game.h"

namespace fuzz {

eng::Engine& game() {
    // Never destroyed: at exit the engine's objects would outlive the tables they are listed in.
    static eng::Engine* engine = [] {
        eng::EngineConfig config;
        config.dataDir = COUNTER_RUSH_DATA_DIR;
        auto* e = new eng::Engine(std::move(config));
        game::registerScenes(e->world());
        return e;
    }();
    return *engine;
}

eng::Engine& startedGame() {
    static eng::Engine& engine = []() -> eng::Engine& {
        eng::Engine& e = game();
        app::Options options;
        std::string error;
        app::startGame(e, options, &error);
        return e;
    }();
    return engine;
}

}  // namespace fuzz
