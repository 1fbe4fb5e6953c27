#pragma once
// The HUD along the top edge (coins and target, countdown, customers still to come,
// experience, pause) and the target and pause panels.
#include "scenes/CounterScene.h"

namespace game {

void buildLevelHud(eng::World& w, CounterParts& parts);

}  // namespace game
