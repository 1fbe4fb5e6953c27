#pragma once
// The comfort panel (screens/ComfortSettings.h) and the round button that opens it, shared by
// the settings panel of the screens and the pause panel of the kitchens.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/World.h"

class ComfortSettings;

namespace game {

// The panel in a blocking layer under `canvasRoot`, which must carry a canvas drawn over
// whatever opens it and be shown from the start (the panel's component lives on it).
ComfortSettings* buildComfortPanel(eng::World& w, eng::GameObject* canvasRoot);
eng::GameObject* comfortButton(eng::World& w, eng::GameObject* parent, eng::Vec3 at, eng::Vec2 size,
                               ComfortSettings* comfort);

}  // namespace game
