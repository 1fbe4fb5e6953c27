#pragma once
// Tells the player, on screen, that their saved progress could not be used as it was.
#include <string>

namespace app {

// A message strip over the bottom of the view that survives scene changes and goes away by
// itself after a few seconds of play. Needs a running engine.
void showStoreNotice(const std::string& text);

}  // namespace app
