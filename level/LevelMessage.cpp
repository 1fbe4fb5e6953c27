/*
 * Puts a text on the message panel, reports whether that panel is visible, and on Back restores
 * normal game time before loading the scene numbered backScene.
 */
#include "level/LevelMessage.h"

#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"

void LevelMessage::Show(const std::string& text) {
    if (eng::Text* t = messageText.alive()) t->text = text;
    if (eng::GameObject* p = panel.alive()) p->setActive(true);
}

bool LevelMessage::showing() const {
    eng::GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

void LevelMessage::Back() {
    eng::engine().clock().timeScale = 1;
    SceneTravel::loadThroughLoadingScreen(backScene);
}
