/*
 * Places the rows of a list at every update, limits the scroll to the column's length and fades or
 * switches off rows at the window's edges. Positions follow sibling order, so entries reordered
 * elsewhere move at the next pass.
 */
#include "rewards/EntryList.h"

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Graphics.h"

void EntryList::layout() {
    eng::ScrollView* list = scroll.alive();
    eng::GameObject* content = list ? list->content.alive() : nullptr;
    auto* window = gameObject()->get<eng::BoxCollider>();
    if (!content || !window) return;
    const float top = window->offset.y + window->size.y / 2;
    const float bottom = window->offset.y - window->size.y / 2;
    const size_t rows = content->childCount();
    // The last row has no gap after it: 3 rows at the default sizes give 0.2 + 4.8 - 0.1 = 4.9.
    const float length = padding * 2 + rowPitch * static_cast<float>(rows) - (rowPitch - rowHeight);
    list->minPosition = 0;
    list->maxPosition = std::max(0.0f, length - window->size.y);
    if (list->position() > list->maxPosition) list->scrollTo(list->maxPosition);
    const float shift = content->localPosition.y;
    for (size_t i = 0; i < rows; ++i) {
        eng::GameObject* row = content->child(i);
        const float y = top - padding - rowHeight / 2 - rowPitch * static_cast<float>(i);
        row->localPosition = {window->offset.x, y, row->localPosition.z};
        const float rowTop = shift + y + rowHeight / 2, rowBottom = shift + y - rowHeight / 2;
        const float inside = std::min(rowTop, top) - std::max(rowBottom, bottom);
        // With 0.6 of a 1.5 high row inside, shown is 0.4; a row wholly outside gives a negative
        // figure, clamped to 0.
        const float shown = std::clamp(inside / rowHeight, 0.0f, 1.0f);
        row->setActive(shown > 0);
        if (shown <= 0) continue;
        for (eng::Graphic* g : row->getInChildren<eng::Graphic>(true)) g->color.a = shown;
    }
}
