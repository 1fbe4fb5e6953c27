#pragma once
// A picture or text laid out larger when the view is small (a phone held sideways, a small
// window): there the normal size is too small to read. The view is small while the camera's
// view is under kSmallViewPx high, in the pixels the player sees (CSS pixels in a browser).
#include "engine/Component.h"

namespace eng {

class Camera;

constexpr float kSmallViewPx = 500;
bool smallView(const Camera& camera);

class SmallViewSize : public Component {
    ENG_COMPONENT(SmallViewSize, Component)
  public:
    // The graphic's size and the text's font size in a small view; a zero keeps the normal one.
    Vec2 size{0, 0};
    float fontSize = 0;
    Vec3 shift{0, 0, 0};  // added to the object's local position in a small view

    void fields(FieldIO& io) override { io("size", size)("fontSize", fontSize)("shift", shift); }
    void Start() override;
    void Update(float) override;

  private:
    void apply(bool small);
    bool captured_ = false;
    bool small_ = false;
    Vec2 normalSize_;
    float normalFontSize_ = 0;
    Vec3 normalPosition_;
};

}  // namespace eng
