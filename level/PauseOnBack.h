#pragma once
// The back key in a kitchen: with no panel open it pauses the level; otherwise the topmost open
// panel answers it (screens/OpenPanel.h): the pause resumes, the leave prompt stays, a result goes
// to the level select. While the level has ended pausing does nothing.
#include "engine/Component.h"

class OtherUI;

class PauseOnBack : public eng::Component {
    ENG_COMPONENT(PauseOnBack, eng::Component)
  public:
    eng::Ref<OtherUI> otherUI;

    void fields(eng::FieldIO& io) override { io("otherUI", otherUI); }
    void Update(float dt) override;
};
