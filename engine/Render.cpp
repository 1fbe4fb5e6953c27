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
void visit(GameObject* o, bool ui, int canvas, int& traversal, Fn& fn) {
    if (!o->activeSelf()) return;
    for (auto& c : o->components()) {
        if (c->role() == ComponentRole::Canvas && c->enabled()) {
            ui = true;
            canvas = static_cast<const Canvas*>(c.get())->order;
            break;
        }
    }
    fn(o, ui, canvas, traversal++);
    for (size_t i = 0; i < o->childCount(); ++i) visit(o->child(i), ui, canvas, traversal, fn);
}

template <class Fn>
void walk(const World& world, Fn&& fn) {
    int traversal = 0;
    for (auto& r : world.roots()) visit(r.get(), false, 0, traversal, fn);
}

const Graphic* firstGraphic(const GameObject* o) {
    for (auto& c : o->components())
        if (c->role() == ComponentRole::Graphic) return static_cast<const Graphic*>(c.get());
    return nullptr;
}

// Fills in what the picture kind adds; false when it has nothing to draw.
bool describe(const Graphic& g, const GameObject& o, DrawItem& d) {
    switch (g.graphicKind()) {
        case Graphic::Kind::Sprite: {
            const auto& sr = static_cast<const SpriteRenderer&>(g);
            if (sr.sprite.empty()) return false;
            d.picture = sr.sprite;
            d.flipX = d.flipX != sr.flipX;
            return true;
        }
        case Graphic::Kind::Image: {
            const auto& im = static_cast<const Image&>(g);
            d.kind = im.sprite.empty() ? DrawKind::Rect : DrawKind::Picture;
            d.picture = im.sprite;
            d.fillMethod = im.fillMethod;
            d.fill = std::clamp(im.fillAmount, 0.0f, 1.0f);
            return true;
        }
        case Graphic::Kind::Text: {
            const auto& t = static_cast<const Text&>(g);
            if (t.text.empty()) return false;
            d.kind = DrawKind::Text;
            d.text = t.text;
            d.fontSize = t.fontSize * std::fabs(o.lossyScale().y);
            d.align = t.align;
            d.wrap = t.wrap;
            return true;
        }
        case Graphic::Kind::Plain: return false;
    }
    return false;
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
    // Items are built in tree order and only their small sort keys are sorted; the index breaks
    // ties, so particles of one burst keep their order.
    struct Keyed {
        SortKey key;
        uint32_t index;
    };
    std::vector<DrawItem> items;
    std::vector<Keyed> keys;
    items.reserve(out.items.size());
    keys.reserve(out.items.size());
    auto add = [&](const SortKey& key, DrawItem&& d) {
        keys.push_back({key, static_cast<uint32_t>(items.size())});
        items.push_back(std::move(d));
    };
    walk(world, [&](GameObject* o, bool ui, int canvas, int traversal) {
        for (auto& comp : o->components()) {
            ComponentRole role = comp->role();
            if ((role != ComponentRole::Graphic && role != ComponentRole::Particles) ||
                !comp->enabled())
                continue;
            SortKey key{ui, canvas, 0, 0, traversal};
            if (role == ComponentRole::Graphic) {
                const auto* g = static_cast<const Graphic*>(comp.get());
                DrawItem d = itemFor(o, g);
                d.ui = ui;
                if (!describe(*g, *o, d)) continue;
                key.layer = world.sortingLayerIndex(g->sortingLayer);
                key.order = g->sortingOrder;
                add(key, std::move(d));
            } else {
                const auto* pb = static_cast<const ParticleBurst*>(comp.get());
                key.layer = world.sortingLayerIndex(pb->sortingLayer);
                key.order = pb->sortingOrder;
                std::vector<DrawItem> burst;
                pb->appendDrawItems(burst);
                for (auto& d : burst) {
                    d.ui = ui;
                    add(key, std::move(d));
                }
            }
        }
    });
    std::sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key < b.key) return true;
        if (b.key < a.key) return false;
        return a.index < b.index;
    });
    out.items.clear();
    out.items.reserve(keys.size());
    for (const Keyed& k : keys) out.items.push_back(std::move(items[k.index]));
}

GameObject* Input::hitTest(const World& world, const Camera& camera, float sx, float sy) {
    Vec3 w = camera.screenToWorld(sx, sy);
    GameObject* best = nullptr;
    SortKey bestKey;
    walk(world, [&](GameObject* o, bool ui, int canvas, int traversal) {
        if (o->destroying()) return;
        bool inside = false;
        for (auto& c : o->components()) {
            if (c->role() != ComponentRole::Collider || !c->enabled()) continue;
            // An overlap area watches for objects, not fingers: a tap there is meant for
            // whatever is drawn under it.
            const auto* box = static_cast<const BoxCollider*>(c.get());
            if (!box->overlapArea && box->worldBox().contains(w.x, w.y)) inside = true;
        }
        if (!inside) return;
        SortKey key{ui, canvas, 0, 0, traversal};
        // A touch area sorts with its object's own picture, or its first child's.
        const Graphic* g = firstGraphic(o);
        for (size_t i = 0; i < o->childCount() && !g; ++i) g = firstGraphic(o->child(i));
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
