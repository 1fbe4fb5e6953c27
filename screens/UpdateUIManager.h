#pragma once
// The display and buttons of the screens outside the kitchen (world map, level selects):
// coins, gems, experience with its level-up and claim flow, and the hand-over of a chosen level
// to the kitchen scene.
#include "engine/Component.h"

class UpdateUIManager : public eng::Component {
    ENG_COMPONENT(UpdateUIManager, eng::Component)
public:
    // The level chosen last (1-based); the kitchen reads it when it starts.
    static inline int CurrentLevelNumber = 1;

    int tableNumber = 0;      // restaurant index of this level select: 0 first, 1 second
    int sceneLoadNumber = 2;  // loading-screen number of that restaurant's kitchen

    void fields(eng::FieldIO& io) override {
        io("tableNumber", tableNumber)("sceneLoadNumber", sceneLoadNumber);
    }

    void MainCoinsShow() {}
    void MainGemsShow() {}
    void MainXpShow() {}
    void LevelClick(int) {}
    void HomeClick() {}
};
