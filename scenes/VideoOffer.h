#pragma once
// The offer panel's watch-a-video part: two buttons, each holding a video of its own, that pay
// 20 coins through the screen's upgrade manager. Built into the panel's empty "VideoOffer" slot.
#include "engine/GameObject.h"
#include "engine/World.h"

class UpgradeManager;

namespace game {

void buildVideoOffer(eng::World& w, eng::GameObject* slot, UpgradeManager* upgrades);

}  // namespace game
