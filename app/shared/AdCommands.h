#pragma once
// The driver's hold on the simulated advert SDK: make it fail or fill, go offline or online,
// answer its loads at once, run a video to its end or close the advert on screen, and report
// what it holds.
#include <nlohmann/json.hpp>

#include "app/shared/CommandArgs.h"

namespace eng {
class Engine;
}

namespace app {

// "action": "state", "load", "fail_loads" (optional "on", default true), "offline", "online",
// "finish" or "close". Every answer carries the state after the action.
nlohmann::json adsCommand(eng::Engine& engine, const CommandArgs& args);

}  // namespace app
