#pragma once
// Shows that a scrolling list holds more than its window, and where it stands: a thumb along the
// list's edge, as long as the share of the list in view. The object's own Image is the track;
// both hide while everything is in view.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {

class ScrollView;

class ScrollBar : public Component {
    ENG_COMPONENT(ScrollBar, Component)
  public:
    Ref<ScrollView> scroll;
    Ref<GameObject> thumb;  // an Image, sized and placed along the axis here
    float length = 1;       // of the track, local units
    float viewLength = 1;   // of the list's window, in its content's units
    float minThumb = 0.4f;

    void place();
    void Update(float) override { place(); }
    void OnEnable() override { place(); }
    void fields(FieldIO& io) override {
        io("scroll", scroll)("thumb", thumb)("length", length)("viewLength", viewLength)("minThumb",
                                                                                         minThumb);
    }
};

}  // namespace eng
