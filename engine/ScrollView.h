#pragma once
// A list that scrolls along one axis: by drag, by mouse wheel, and by a fling that glides to a
// stop, with its content kept inside bounds. The object's own BoxCollider is the area that takes
// drags on the list's background. A Button inside the content hands its drag to the nearest
// ScrollView above it; once the pointer has travelled dragThreshold the drag scrolls and the
// button never clicks.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {

class ScrollView : public Component {
    ENG_COMPONENT(ScrollView, Component)
public:
    Ref<GameObject> content;      // moved along the axis, in its parent's local units
    bool horizontal = true;       // false: scrolls along y
    float minPosition = 0;        // bounds of the content's local position on the axis
    float maxPosition = 0;
    float wheelStep = 1.0f;       // world units per wheel notch
    float dragThreshold = 0.15f;  // world units a press travels before it scrolls
    float velocity = 0;           // of the glide after a fling, world units per second

    // Places the content (clamped to the bounds) and stops any glide.
    void scrollTo(float position);
    float position() const;
    bool scrolling() const { return scrolling_; }

    // A press, drag and release inside the list, from the list's own area or a button in it.
    // dragTo answers true once the drag has become a scroll.
    void beginDrag(const Vec3& world);
    bool dragTo(const Vec3& world);
    void endDrag();
    // Positive notches scroll towards minPosition... see the .cpp for the direction rule.
    void wheel(float notches);

    void OnPointerDown(const PointerEvent& e) override { beginDrag(e.world); }
    void OnDrag(const PointerEvent& e) override { dragTo(e.world); }
    void OnPointerUp(const PointerEvent&) override { endDrag(); }
    void Update(float dt) override;
    void fields(FieldIO& io) override;

private:
    float pressAxis_ = 0;
    float lastAxis_ = 0;
    float startPosition_ = 0;
    bool pressed_ = false;
    bool scrolling_ = false;
};

}  // namespace eng
