#pragma once
// The level-select scenes of both restaurants ("LevelScene", "T2LevelScene New"): a scrolling
// row of level buttons with their stars and locks, the coming-soon board at its end, the
// upgrade button, the home button and the currency display.
#include "engine/World.h"

namespace game {

void registerLevelSelectScenes(eng::World& w);

}  // namespace game
