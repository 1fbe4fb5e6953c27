#pragma once
// Holds off presses on its object and everything under it for a moment after it is shown, so that
// a tap meant for what lay there a moment before (a player still cooking when a panel opens over
// the kitchen) lands nowhere instead of on the panel's buttons. It counts real time: a panel may
// open over a level whose game time has stopped.
#include "engine/Component.h"

namespace eng {

class GameObject;

class TapGuard : public Component {
    ENG_COMPONENT(TapGuard, Component)
  public:
    float seconds = 0.4f;

    void OnEnable() override;
    void fields(FieldIO& io) override { io("seconds", seconds); }
    bool holding() const;
    // Some guard on the object or above it still holds presses off.
    static bool holdsOff(const GameObject* hit);

  private:
    double shownAt_ = 0;
};

}  // namespace eng
