/*
 * Registers the level select scenes of both restaurants with a world.
 */
#pragma once
#include "engine/World.h"
namespace game {
void registerLevelSelectScenes(eng::World& w);
}
