/*
 * Shows or hides the question about leaving and, once the player confirms, restores game time,
 * hides the banner and loads the level select; it banks no coins and stores no rating.
 */
#include "level/LeaveLevel.h"

#include "ads/BriskoAds.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"

void LeaveLevel::fields(eng::FieldIO& io) {
    io("prompt", prompt)("levelSelectScene", levelSelectScene);
}

void LeaveLevel::Ask() {
    if (eng::GameObject* p = prompt.alive()) p->setActive(true);
}

void LeaveLevel::Stay() {
    if (eng::GameObject* p = prompt.alive()) p->setActive(false);
}

void LeaveLevel::Leave() {
    // The pause stopped game time; the loading screen runs on it.
    eng::engine().clock().timeScale = 1;
    BriskoAds::Hide_Banner();
    SceneTravel::loadThroughLoadingScreen(levelSelectScene);
}
