#pragma once
// The game the page runs, for the parts of a browser build that sit beside its entry (the
// benchmark build's hook). Null before the page has started it.
#include "engine/Engine.h"

eng::Engine* webGame();
// Started with --memory-store: the player's saved progress is not in play.
bool webGameInMemory();
