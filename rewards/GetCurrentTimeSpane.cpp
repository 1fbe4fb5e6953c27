/*
 * Hands the goal handler's played time to the entry on the same object, once for each time the
 * component is enabled.
 */
#include "rewards/GetCurrentTimeSpane.h"

#include "engine/GameObject.h"
#include "rewards/Achievment.h"
#include "rewards/AchievmentAndMissionHandler.h"

void GetCurrentTimeSpane::Update(float) {
    if (!pending_) return;
    // Dropped before the lookups, so a missing entry or handler ends the request instead of
    // repeating it every frame.
    pending_ = false;
    Achievment* entry = gameObject()->get<Achievment>();
    AchievmentAndMissionHandler* handler = AchievmentAndMissionHandler::instance.alive();
    if (!entry || !handler) return;
    entry->currentStatus = handler->currentTimeSpane;
    entry->updateAchievments();
}
