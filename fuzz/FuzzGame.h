#pragma once
// The game for a fuzz target: one engine for the whole run (building one per input would cost
// more than the input), its scenes registered, quiet on standard error.
#include <memory>

#include "engine/Engine.h"

namespace fuzz {

// Builds the engine on first use; the level file given (if any) replaces the shipped one.
eng::Engine& game();
// The same engine with the game started on it as a launch starts it (built once).
eng::Engine& startedGame();

}  // namespace fuzz
