#pragma once
// The back key in a kitchen: the first press pauses the level, the next resumes it. While the
// level has ended (result or message up) pausing does nothing, so neither does the key.
#include "engine/Component.h"

class OtherUI;

class PauseOnBack : public eng::Component {
    ENG_COMPONENT(PauseOnBack, eng::Component)
  public:
    eng::Ref<OtherUI> otherUI;

    void fields(eng::FieldIO& io) override { io("otherUI", otherUI); }
    void Update(float dt) override;
};
