#pragma once
// The game's first scene, chosen from the options, put on an engine a frontend has built.
#include <string>

#include "app/shared/Options.h"
#include "engine/Engine.h"

namespace app {

// Registers the game and loads the first scene (--scene/--level or the game's own start).
// False with *error set when the scene is unknown.
bool startGame(eng::Engine& engine, const Options& options, std::string* error);

}  // namespace app
