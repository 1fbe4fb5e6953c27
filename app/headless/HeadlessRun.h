#pragma once
// The headless frontend: the driver reading commands from stdin until quit or end of input.
#include "app/shared/Driver.h"

namespace eng {
class Engine;
}

namespace app {

// Answers go to the real stdout; whatever else writes to stdout (game traces) is sent to
// stderr instead, so the answer stream stays one JSON line per command. Returns the exit code.
int runHeadless(eng::Engine& engine, DriverConfig config);

}  // namespace app
