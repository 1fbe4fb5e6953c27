#pragma once
// The level-complete and level-failed panels, and the message shown for an unreadable level.
#include "scenes/CounterScene.h"

namespace game {

void buildLevelPanels(eng::World& w, const RestaurantLook& look, CounterParts& parts);

}  // namespace game
