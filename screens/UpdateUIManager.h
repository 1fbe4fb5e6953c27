#pragma once
// The level-select display. For now it only carries the hand-over of the chosen level to the
// kitchen scene and the restaurant index of its scene.
#include "engine/Component.h"

class UpdateUIManager : public eng::Component {
    ENG_COMPONENT(UpdateUIManager, eng::Component)
public:
    // The level chosen last (1-based); the kitchen reads it when it starts.
    static inline int CurrentLevelNumber = 1;

    int tableNumber = 0;  // restaurant index of this level select: 0 first, 1 second

    void fields(eng::FieldIO& io) override { io("tableNumber", tableNumber); }
};
