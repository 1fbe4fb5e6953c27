#pragma once
// The upgrade screen of a level select: a board over the screen with two tabs (kitchen
// equipment, ingredients), each a list of the restaurant's upgrade rows that scrolls by drag
// and wheel, and the offer panel a refused purchase opens. Hidden until the level select's
// upgrades button opens it; while open it blocks the screen behind it.
#include "engine/World.h"

class UpdateUIManager;
class UpgradeManager;

namespace game {

// restaurant: 0 the first, 1 the second. Wires the tabs, pages and panel into ui.
UpgradeManager* buildUpgradeScreen(eng::World& w, UpdateUIManager* ui, int restaurant);

}  // namespace game
