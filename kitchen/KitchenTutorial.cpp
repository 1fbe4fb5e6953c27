/*
 * Forwards tutorial calls to the live Tutorial and tells which items start open.
 */
#include "kitchen/KitchenTutorial.h"

#include "screens/Tutorial.h"
#include "screens/UpdateUIManager.h"

namespace kitchenTutorial {

void off() {
    if (Tutorial* t = Tutorial::instance.alive()) t->OffTutorial();
}

void offThenPlay(const std::string& id) {
    if (Tutorial* t = Tutorial::instance.alive()) {
        t->OffTutorial();
        t->PlayTutOfIds(id);
    }
}

// With taughtOnLevel 4 and key 0, level 4 gives false and level 5 gives true.
bool opensAtStart(int taughtOnLevel, int tutorialKey) {
    return tutorialKey > 0 || UpdateUIManager::CurrentLevelNumber != taughtOnLevel;
}

}  // namespace kitchenTutorial
