#pragma once
// Shows only the items of a scrolling list that lie wholly inside the list's area (the object's
// BoxCollider): without it the items scrolled past the ends would draw, and take taps, over
// whatever frames the list. Every item is a child of the ScrollView's content, of itemSize.
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class ListWindow : public Component {
    ENG_COMPONENT(ListWindow, Component)
  public:
    Vec2 itemSize{1, 1};  // world units at scale 1

    // Shows and hides the items for where the list stands now.
    void cull();
    void Update(float) override { cull(); }
    void OnEnable() override { cull(); }
    void fields(FieldIO& io) override { io("itemSize", itemSize); }
};

}  // namespace eng
