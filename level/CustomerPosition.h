#pragma once
// One seat at the counter.
#include "engine/Component.h"
#include "engine/Math.h"

class CustomerPosition : public eng::Component {
    ENG_COMPONENT(CustomerPosition, eng::Component)
  public:
    bool IsBusy = false;
    float reachTime = 1.5f;  // seconds to walk in to this seat
    float goneTime = 1.2f;   // seconds to walk out from it
    eng::Vec2 StayPosition;  // the seat's own position, recorded when the scene starts

    void fields(eng::FieldIO& io) override {
        io("IsBusy", IsBusy)("reachTime", reachTime)("goneTime", goneTime)("StayPosition",
                                                                           StayPosition);
    }
    void Awake() override;
};
