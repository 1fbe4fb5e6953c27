#include "scenes/ScreenPanels.h"

namespace game {

ScreenPanels buildScreenPanels(eng::World&) { return {}; }
PopUpScript* buildStartPopUps(eng::World&) { return nullptr; }

}  // namespace game
