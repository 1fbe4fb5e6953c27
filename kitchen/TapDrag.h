#pragma once
// Touch behaviour of every kitchen object: a tap, or a drag that lifts the object above the
// finger and snaps it back on release.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {
class SpriteRenderer;
}

class TapDrag : public eng::Component {
    ENG_COMPONENT(TapDrag, eng::Component)
  public:
    bool IsDragAble = false;
    bool IsClickAble = false;
    eng::Vec3 is_old_position;
    eng::Vec3 offset;
    eng::Vec3 dragScale{1, 1, 1};
    std::string objLayer;

    // The lift of a dragged object above the finger, in screen pixels.
    static constexpr float kDragLiftPx = 20;
    static constexpr const char* kDragLayer = "DragLayer";

    void fields(eng::FieldIO& io) override;

    // Press and release handlers.
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;

    // The object's own picture and touch area (either may be missing).
    eng::SpriteRenderer* picture() const;
    void setTouchArea(bool on) const;

  protected:
    void TouchPress(const eng::PointerEvent& e);
    void TouchRelease();
    void RaiseToDragLayer();
    void PutBackLayer();
};
