#pragma once
// The display of the screens around the kitchens, along the top edge: coins, gems, and the
// experience level with its points bar; the next level's reward; the claim panel with its coin
// and gem bursts; the one-time announcement that the second restaurant can be bought. The
// object carries UpdateUIManager, built with the given restaurant index (0 or 1) and the
// loading-screen number of that restaurant's kitchen (2 or 6); the world map passes 0 and 2.
// `wallInk` colours the reward line drawn straight on the screen's background.
#include "engine/World.h"
#include "scenes/SceneKit.h"

class UpdateUIManager;

namespace game {

UpdateUIManager* buildCurrencyDisplay(eng::World& w, int tableNumber, int sceneLoadNumber,
                                      eng::Color wallInk = kit::kInk);

}  // namespace game
