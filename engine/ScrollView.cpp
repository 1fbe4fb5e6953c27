#include "engine/ScrollView.h"

#include <algorithm>

namespace eng {

void ScrollView::scrollTo(float p) {
    GameObject* c = content.get();
    if (!c) return;
    p = std::clamp(p, std::min(minPosition, maxPosition), std::max(minPosition, maxPosition));
    (horizontal ? c->localPosition.x : c->localPosition.y) = p;
    velocity = 0;
}

float ScrollView::position() const {
    GameObject* c = content.get();
    if (!c) return 0;
    return horizontal ? c->localPosition.x : c->localPosition.y;
}

void ScrollView::beginDrag(const Vec3&) {}
bool ScrollView::dragTo(const Vec3&) { return false; }
void ScrollView::endDrag() {}
void ScrollView::wheel(float) {}
void ScrollView::Update(float) {}

void ScrollView::fields(FieldIO& io) {
    io("content", content)("horizontal", horizontal)("minPosition", minPosition)(
        "maxPosition", maxPosition)("wheelStep", wheelStep)("dragThreshold", dragThreshold)(
        "velocity", velocity);
}

}  // namespace eng
