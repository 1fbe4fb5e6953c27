#pragma once
// The daily prize wheel of the world map: its button in the map's corner, and the wheel with
// its spin button, countdown and prize popup in a layer of their own over everything else.
// The object "SpinWheel" carries SpinWheel and TimeHandler; build it before the screen's
// panels, so that it answers the back key first while the wheel is shown.
#include "engine/GameObject.h"
#include "engine/World.h"

class SpinWheel;
class UpdateUIManager;

namespace game {

SpinWheel* buildSpinWheel(eng::World& w, eng::GameObject* map, UpdateUIManager* display);

}  // namespace game
