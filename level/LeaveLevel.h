#pragma once
// The pause panel's way back to the level select. It asks first; leaving ends the level where it
// stands, and a level left unfinished banks none of its coins.
#include "engine/Component.h"
#include "engine/GameObject.h"

class LeaveLevel : public eng::Component {
    ENG_COMPONENT(LeaveLevel, eng::Component)
  public:
    eng::Ref<eng::GameObject> prompt;  // the question, over the pause panel
    int levelSelectScene = 1;          // the restaurant's level select, by scene number

    void fields(eng::FieldIO& io) override;

    void Ask();
    void Stay();
    void Leave();
};
