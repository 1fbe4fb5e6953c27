#include "engine/Render.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace eng {
namespace {

struct SortKey {
    bool ui = false;
    int canvasOrder = 0;
    int layer = 0;
    int order = 0;
    int traversal = 0;
    bool operator<(const SortKey& o) const {  // "draws before"
        if (ui != o.ui) return !ui;
        if (ui) {
            if (canvasOrder != o.canvasOrder) return canvasOrder < o.canvasOrder;
            return traversal < o.traversal;
        }
        if (layer != o.layer) return layer < o.layer;
        if (order != o.order) return order < o.order;
        return traversal < o.traversal;
    }
};

// Walks active objects in hierarchy order, telling each visit whether it is under a Canvas.
template <class Fn>
void walk(const World& world, Fn&& fn) {
    int traversal = 0;
    std::function<void(GameObject*, bool, int)> visit = [&](GameObject* o, bool ui, int canvas) {
        if (!o->activeSelf()) return;
        if (auto* c = o->get<Canvas>(); c && c->enabled()) ui = true, canvas = c->order;
        fn(o, ui, canvas, traversal++);
        for (size_t i = 0; i < o->childCount(); ++i) visit(o->child(i), ui, canvas);
    };
    for (auto& r : world.roots()) visit(r.get(), false, 0);
}

DrawItem itemFor(const GameObject* o, const Graphic* g) {
    DrawItem d;
    Vec3 p = o->position();
    Vec3 s = o->lossyScale();
    d.x = p.x, d.y = p.y;
    d.width = g->size.x * std::fabs(s.x);
    d.height = g->size.y * std::fabs(s.y);
    d.rotation = o->rotation();
    d.color = g->color;
    d.flipX = s.x < 0;
    return d;
}

}  // namespace

void buildDrawList(const World& world, DrawList& out) {
    struct Entry {
        SortKey key;
        DrawItem item;
    };
    std::vector<Entry> entries;
    walk(world, [&](GameObject* o, bool ui, int canvas, int traversal) {
        for (auto& comp : o->components()) {
            if (!comp->enabled()) continue;
            SortKey key{ui, canvas, 0, 0, traversal};
            if (auto* g = dynamic_cast<const Graphic*>(comp.get())) {
                key.layer = world.sortingLayerIndex(g->sortingLayer);
                key.order = g->sortingOrder;
                DrawItem d = itemFor(o, g);
                d.ui = ui;
                if (auto* sr = dynamic_cast<const SpriteRenderer*>(g)) {
                    if (sr->sprite.empty()) continue;
                    d.picture = sr->sprite;
                    d.flipX = d.flipX != sr->flipX;
                } else if (auto* im = dynamic_cast<const Image*>(g)) {
                    d.kind = im->sprite.empty() ? DrawKind::Rect : DrawKind::Picture;
                    d.picture = im->sprite;
                    d.fillMethod = im->fillMethod;
                    d.fill = std::clamp(im->fillAmount, 0.0f, 1.0f);
                } else if (auto* t = dynamic_cast<const Text*>(g)) {
                    if (t->text.empty()) continue;
                    d.kind = DrawKind::Text;
                    d.text = t->text;
                    d.fontSize = t->fontSize * std::fabs(o->lossyScale().y);
                    d.align = t->align;
                } else {
                    continue;
                }
                entries.push_back({key, std::move(d)});
            } else if (auto* pb = dynamic_cast<const ParticleBurst*>(comp.get())) {
                key.layer = world.sortingLayerIndex(pb->sortingLayer);
                key.order = pb->sortingOrder;
                std::vector<DrawItem> items;
                pb->appendDrawItems(items);
                for (auto& d : items) {
                    d.ui = ui;
                    entries.push_back({key, std::move(d)});
                }
            }
        }
    });
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    out.items.clear();
    out.items.reserve(entries.size());
    for (auto& e : entries) out.items.push_back(std::move(e.item));
}

GameObject* Input::hitTest(const World& world, const Camera& camera, float sx, float sy) {
    Vec3 w = camera.screenToWorld(sx, sy);
    GameObject* best = nullptr;
    SortKey bestKey;
    walk(world, [&](GameObject* o, bool ui, int canvas, int traversal) {
        if (o->destroying()) return;
        bool inside = false;
        for (auto& c : o->components()) {
            auto* box = dynamic_cast<const BoxCollider*>(c.get());
            if (box && box->enabled() && box->worldBox().contains(w.x, w.y)) inside = true;
        }
        if (!inside) return;
        SortKey key{ui, canvas, 0, 0, traversal};
        // A touch area sorts with its object's own picture, or its first child's.
        const Graphic* g = o->get<Graphic>();
        if (!g)
            for (size_t i = 0; i < o->childCount() && !g; ++i) g = o->child(i)->get<Graphic>();
        if (g) key.layer = world.sortingLayerIndex(g->sortingLayer), key.order = g->sortingOrder;
        if (!best || bestKey < key) best = o, bestKey = key;
    });
    return best;
}

Box BoxCollider::worldBox() const {
    const GameObject* o = gameObject();
    Vec3 s = o->lossyScale();
    Vec3 c = o->localToWorld({offset.x, offset.y, 0});
    float hw = size.x * std::fabs(s.x) / 2, hh = size.y * std::fabs(s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

}  // namespace eng
