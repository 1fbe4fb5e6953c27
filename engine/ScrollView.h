#pragma once
// A list that scrolls along one axis: by drag, by mouse wheel, and by a fling that glides to a
// stop, with its content kept inside bounds. The object's own BoxCollider is the area that takes
// drags on the list's background. A Button inside the content hands its drag to the nearest
// ScrollView above it; once the pointer has travelled dragThreshold along the axis the drag
// scrolls and the button never clicks.
#include <deque>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {

class ScrollView : public Component {
    ENG_COMPONENT(ScrollView, Component)
  public:
    Ref<GameObject> content;  // moved along the axis, in its parent's local units
    bool horizontal = true;   // false: scrolls along y
    float minPosition = 0;    // bounds of the content's local position on the axis
    float maxPosition = 0;
    float wheelStep = 1.0f;       // world units per wheel notch
    float dragThreshold = 0.15f;  // world units a press travels before it scrolls
    float velocity = 0;           // of the glide after a fling, world units per second
    // Above 0: once let go and still, the content eases to the nearest multiple of this from
    // minPosition (one item's pitch), so a list rests with whole items in view.
    float snap = 0;

    // Places the content (clamped to the bounds) and stops any glide.
    void scrollTo(float position);
    float position() const;
    // True from the moment a drag has become a scroll until its release.
    bool scrolling() const { return scrolling_; }

    // A press, drag and release inside the list, from the list's own area or a button in it.
    // dragTo answers true once the drag has become a scroll.
    void beginDrag(const Vec3& world);
    bool dragTo(const Vec3& world);
    void endDrag();
    // Positive notches are the wheel turned towards the user ("down"): they bring later items
    // into view, taking later items to lie right of (or below) earlier ones. So a horizontal
    // list moves its content towards minPosition, a vertical one towards maxPosition. Ignored
    // while the list is being dragged.
    void wheel(float notches);

    // The nearest working list on this object or above it, or nullptr.
    static ScrollView* enclosing(GameObject* object);

    void OnPointerDown(const PointerEvent& e) override { beginDrag(e.world); }
    void OnDrag(const PointerEvent& e) override { dragTo(e.world); }
    void OnPointerUp(const PointerEvent&) override { endDrag(); }
    void Update(float dt) override;
    void OnDisable() override;  // a drag whose release it will never hear ends here
    void fields(FieldIO& io) override;

  private:
    struct Sample {
        double time;  // real seconds: the pointer moves in real time, even with the game paused
        float axis;   // world units
    };
    float axisOf(const Vec3& world) const { return horizontal ? world.x : world.y; }
    // Local units of the content per world unit along the axis.
    float localPerWorld() const;
    // Clamps and places the content without touching the glide; false once it meets a bound.
    bool place(float position);
    float flingVelocity() const;
    void easeToSnap(float dt);

    float pressAxis_ = 0;
    float startPosition_ = 0;
    std::deque<Sample> recent_;  // the drag's last moments, for the speed of a fling
    bool pressed_ = false;
    bool scrolling_ = false;
};

}  // namespace eng
