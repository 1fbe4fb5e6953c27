#pragma once
// What every screen around the kitchens shares: its music loop, the settings button in the
// top-right corner with the settings panel (music and sound switches, progress reset behind its
// confirmation, privacy link), and the pop-up layer that answers the back key with the quit or
// the rate-us prompt. Built on canvases above the screen's own UI, so an open panel blocks the
// input behind it.
#include "engine/World.h"

class Setting;
class PopUpScript;

namespace game {

struct ScreenPanels {
    Setting* settings = nullptr;
    PopUpScript* popUps = nullptr;
};

ScreenPanels buildScreenPanels(eng::World& w);

// The start scene's pop-up layer alone: it records the consent and moves on.
PopUpScript* buildStartPopUps(eng::World& w);

}  // namespace game
