#pragma once
// The screens a player passes on the way to a kitchen: the start scene, the loading screen, the
// main (title) screen and the world map. The level selects live in LevelSelectScenes.h.
#include "engine/World.h"

namespace game {

void registerStartScene(eng::World& w);
void registerLoadingScene(eng::World& w);
void registerMainScene(eng::World& w);
void registerWorldScene(eng::World& w);

}  // namespace game
