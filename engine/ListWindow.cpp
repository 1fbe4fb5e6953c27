#include "engine/ListWindow.h"

#include <algorithm>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

namespace eng {

namespace {
constexpr float kSlack = 0.01f;  // world units an item may poke out from rounding

bool within(const GameObject* o, const GameObject* item) {
    for (; o; o = o->parent())
        if (o == item) return true;
    return false;
}
}  // namespace

void ListWindow::cull() {
    auto* area = gameObject()->get<BoxCollider>();
    auto* scroll = gameObject()->get<ScrollView>();
    GameObject* content = scroll ? scroll->content.get() : nullptr;
    if (!area || !content) return;
    const Box box = area->worldBox();
    // An item under a held finger stays: hiding it would cut off the drag it is handing on.
    const std::vector<GameObject*> held = engine().input().pressedObjects();
    for (size_t i = 0; i < content->childCount(); ++i) {
        GameObject* item = content->child(i);
        const Vec3 at = item->position();
        const Vec3 scale = item->lossyScale();
        const float halfW = itemSize.x * scale.x / 2 - kSlack;
        const float halfH = itemSize.y * scale.y / 2 - kSlack;
        const bool inside = at.x - halfW >= box.minX && at.x + halfW <= box.maxX &&
                            at.y - halfH >= box.minY && at.y + halfH <= box.maxY;
        if (!inside &&
            std::any_of(held.begin(), held.end(), [&](GameObject* h) { return within(h, item); }))
            continue;
        if (item->activeSelf() != inside) item->setActive(inside);
    }
}

}  // namespace eng
