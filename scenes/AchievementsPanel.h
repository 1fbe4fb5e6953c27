#pragma once
// The achievements and missions panel of a level select and the trophy button beside the
// currency display that opens it on its first tab. Entries come from data/achievements.json
// (rewards/EntryCatalogue.h); a broken file still leaves a working panel that says so.
#include "engine/World.h"

class AchievmentAndMissionManager;
class UpdateUIManager;

namespace game {

AchievmentAndMissionManager* buildAchievementsPanel(eng::World& w, UpdateUIManager* ui);

}  // namespace game
