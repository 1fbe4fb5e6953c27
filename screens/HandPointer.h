#pragma once
// The tutorial's hand: the object that is placed over an item, with a picture child that bobs
// as if tapping. Placement moves the object; the tap only moves the picture, so the two never
// fight over one transform.
#include "engine/Component.h"
#include "engine/GameObject.h"

class HandPointer : public eng::Component {
    ENG_COMPONENT(HandPointer, eng::Component)
  public:
    // The picture that bobs; a child of this object.
    eng::Ref<eng::GameObject> hand;
    // How far the picture dips on each tap, and how long one dip takes.
    float tapDepth = 0.18f;
    float tapTime = 0.35f;

    void PlayTap();
    void StopTap();
    bool tapping() const { return tapping_; }

    void fields(eng::FieldIO& io) override {
        io("hand", hand)("tapDepth", tapDepth)("tapTime", tapTime)("tapping", tapping_);
    }

  private:
    bool tapping_ = false;
};
