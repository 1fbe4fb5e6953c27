#pragma once
// A dimming layer behind the level's panels: its picture shows while any of them is shown, so a
// panel reads clearly over the busy kitchen. Decoration only; it takes no touches.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class PanelBackdrop : public eng::Component {
    ENG_COMPONENT(PanelBackdrop, eng::Component)
  public:
    std::vector<eng::Ref<eng::GameObject>> panels;

    void fields(eng::FieldIO& io) override { io("panels", panels); }
    void Start() override { Update(0); }
    void Update(float dt) override;
};
