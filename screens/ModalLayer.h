#pragma once
// How the settings panel, its reset dialogue and the prompts block the screen behind them and
// pop in and out. A blocking panel sits in a layer of its own, the panel's parent, whose first
// child is a full-screen cover: the cover comes first so it draws and hits under the panel, and
// it takes every touch meant for the screen behind. The layer is shown only while its panel is.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace screens {

// Showing the layer puts its panel on top of the screen's open panels (screens/OpenPanel.h).
void showLayerOf(eng::GameObject* panel, bool on);
// The panel has begun to close: it leaves the open panels now, though it shrinks away a moment
// longer, so the next back key is for what lies under it.
void closingPanel(eng::GameObject* panel);

// Scales obj to `to` on game time; the previous pop of obj is cut short first, so a quick
// open-close-open never leaves two tweens fighting.
void popTo(eng::GameObject* obj, eng::Vec3 to, float seconds, bool bounce,
           std::function<void()> done = {});

}  // namespace screens
