/*
 * Switches an object between its normal layout and a small-view one as the camera's height crosses
 * a limit, checked at start and on each update.
 */
#include "engine/SmallView.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace eng {

bool smallView(const Camera& camera) {
    return camera.screenHeight() < kSmallViewPx;
}

void SmallViewSize::Start() {
    apply(smallView(engine().camera()));
}

// Every frame, paused or not: a window resized or a phone turned changes the view at any time.
void SmallViewSize::Update(float) {
    apply(smallView(engine().camera()));
}

void SmallViewSize::apply(bool small) {
    GameObject* o = gameObject();
    auto* graphic = o->get<Graphic>();
    auto* text = o->get<Text>();
    // The first call records the normal layout and always goes on to apply. Later calls act only
    // when the view crosses the limit.
    if (!captured_) {
        captured_ = true;
        if (graphic) normalSize_ = graphic->size;
        if (text) normalFontSize_ = text->fontSize;
        normalPosition_ = o->localPosition;
    } else if (small == small_) {
        return;
    }
    small_ = small;
    // Both sides must be above zero: a size of {3, 0} leaves the graphic alone.
    if (graphic && size.x > 0 && size.y > 0) graphic->size = small ? size : normalSize_;
    if (text && fontSize > 0) text->fontSize = small ? fontSize : normalFontSize_;
    o->localPosition = small ? normalPosition_ + shift : normalPosition_;
}

}  // namespace eng
