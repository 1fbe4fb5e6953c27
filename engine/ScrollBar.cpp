#include "engine/ScrollBar.h"

#include <algorithm>

#include "engine/Graphics.h"
#include "engine/ScrollView.h"

namespace eng {

void ScrollBar::place() {
    ScrollView* list = scroll.get();
    GameObject* t = thumb.get();
    if (!list || !t) return;
    const float range = list->maxPosition - list->minPosition;
    const bool more = range > 0.001f;
    if (auto* track = gameObject()->get<Image>()) track->setEnabled(more);
    if (t->activeSelf() != more) t->setActive(more);
    if (!more) return;
    const float thumbLength =
        std::clamp(length * viewLength / (viewLength + range), std::min(minThumb, length), length);
    // How far through the list the window stands: 0 at its first item, 1 at its last. A
    // horizontal list shows later items as its content moves towards minPosition.
    const float pos = list->position();
    const float through = std::clamp(
        list->horizontal ? (list->maxPosition - pos) / range : (pos - list->minPosition) / range,
        0.0f, 1.0f);
    const float travel = length - thumbLength;
    if (auto* im = t->get<Image>()) {
        if (list->horizontal)
            im->size.x = thumbLength;
        else
            im->size.y = thumbLength;
    }
    if (list->horizontal)
        t->localPosition.x = -travel / 2 + through * travel;
    else
        t->localPosition.y = travel / 2 - through * travel;
}

}  // namespace eng
