#include "engine/Render.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// Whether describe() would give the graphic an item.
bool drawsSomething(const Graphic& g) {
    switch (g.graphicKind()) {
        case Graphic::Kind::Sprite: return !static_cast<const SpriteRenderer&>(g).sprite.empty();
        case Graphic::Kind::Image: return true;
        case Graphic::Kind::Text: return !static_cast<const Text&>(g).text.empty();
        case Graphic::Kind::Plain: return false;
    }
    return false;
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

void place(const GameObject* o, const Graphic* g, DrawItem& d) {
    const GameObject::WorldTransform& w = o->worldTransform();
    const Vec3& s = w.scale;
    d.x = w.t.x, d.y = w.t.y;
    d.width = g->size.x * std::fabs(s.x);
    d.height = g->size.y * std::fabs(s.y);
    d.rotation = w.rotation;
    d.color = g->color;
    d.flipX = s.x < 0;
}

// A sortable reference to what one item will be: a graphic, or one particle of a burst.
struct Entry {
    SortKey key;
    uint32_t index;  // tree order, breaks ties so particles of one burst keep their order
    const GameObject* object;
    const Component* component;
    uint32_t particle;
};

}  // namespace

void buildDrawList(const World& world, DrawList& out) {
    // Only small entries are sorted; the items are then written in place, in drawing order,
    // over last frame's, so their strings reuse the storage they already have.
    static thread_local std::vector<Entry> entries;
    entries.clear();
    const GameObject::HeldStill still;
    // Neighbours mostly share a layer: the last name looked up answers most of them.
    const std::string* lastLayer = nullptr;
    int lastIndex = 0;
    auto layerOf = [&](const std::string& name) {
        if (!lastLayer || *lastLayer != name) lastLayer = &name, lastIndex = world.sortingLayerIndex(name);
        return lastIndex;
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
                if (!drawsSomething(*g)) continue;
                key.layer = layerOf(g->sortingLayer);
                key.order = g->sortingOrder;
                entries.push_back({key, uint32_t(entries.size()), o, g, 0});
            } else {
                const auto* pb = static_cast<const ParticleBurst*>(comp.get());
                key.layer = layerOf(pb->sortingLayer);
                key.order = pb->sortingOrder;
                for (size_t i = 0; i < pb->liveParticles(); ++i)
                    entries.push_back({key, uint32_t(entries.size()), o, pb, uint32_t(i)});
            }
        }
    });
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key < b.key) return true;
        if (b.key < a.key) return false;
        return a.index < b.index;
    });
    out.items.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        DrawItem& d = out.items[i];
        d.reset();
        d.ui = e.key.ui;
        if (e.component->role() == ComponentRole::Particles) {
            static_cast<const ParticleBurst*>(e.component)->describeParticle(e.particle, d);
            continue;
        }
        const auto* g = static_cast<const Graphic*>(e.component);
        place(e.object, g, d);
        describe(*g, *e.object, d);
    }
}

GameObject* Input::hitTest(const World& world, const Camera& camera, float sx, float sy) {
    Vec3 w = camera.screenToWorld(sx, sy);
    // A pixel over, so that an area counted on the screen's pixel grid is never short of it.
    const float least = kLeastTouchPx + 1;
    const Vec3 corner = camera.screenToWorld(0, 0), reach = camera.screenToWorld(least, least);
    const float leastW = reach.x - corner.x, leastH = corner.y - reach.y;
    const GameObject::HeldStill still;
    struct Candidate {
        SortKey key;
        GameObject* object;
        float distance;  // from the finger to the area itself, 0 on it
        bool small;      // narrower or lower than a fingertip, so it answers around itself too
    };
    std::vector<Candidate> candidates;
    walk(world, [&](GameObject* o, bool ui, int canvas, int traversal) {
        if (o->destroying()) return;
        Candidate found{{}, o, 0, false};
        bool inside = false;
        for (auto& c : o->components()) {
            if (c->role() != ComponentRole::Collider || !c->enabled()) continue;
            // An overlap area watches for objects, not fingers: a tap there is meant for
            // whatever is drawn under it.
            const auto* box = static_cast<const BoxCollider*>(c.get());
            if (box->overlapArea) continue;
            const Box b = box->worldBox();
            const float growX = std::max(0.0f, leastW - (b.maxX - b.minX)) / 2;
            const float growY = std::max(0.0f, leastH - (b.maxY - b.minY)) / 2;
            if (!Box{b.minX - growX, b.minY - growY, b.maxX + growX, b.maxY + growY}.contains(w.x, w.y))
                continue;
            const float dx = std::max({b.minX - w.x, 0.0f, w.x - b.maxX});
            const float dy = std::max({b.minY - w.y, 0.0f, w.y - b.maxY});
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (!inside || distance < found.distance)
                found.distance = distance, found.small = growX > 0 || growY > 0;
            inside = true;
        }
        if (!inside) return;
        found.key = {ui, canvas, 0, 0, traversal};
        // A touch area sorts with its object's own picture, or its first child's.
        const Graphic* g = firstGraphic(o);
        for (size_t i = 0; i < o->childCount() && !g; ++i) g = firstGraphic(o->child(i));
        if (g) found.key.layer = world.sortingLayerIndex(g->sortingLayer), found.key.order = g->sortingOrder;
        candidates.push_back(found);
    });
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return b.key < a.key; });
    // From the top down, to the first area the finger is squarely on (nothing under that
    // takes the press): the small area nearest the finger wins, a large one only when no small
    // one answers above it.
    const Candidate* nearest = nullptr;
    for (const Candidate& c : candidates) {
        if (!c.small) return nearest ? nearest->object : c.object;
        if (!nearest || c.distance < nearest->distance) nearest = &c;
        if (c.distance == 0) break;
    }
    return nearest ? nearest->object : nullptr;
}

Box BoxCollider::worldBox() const {
    const GameObject* o = gameObject();
    Vec3 s = o->lossyScale();
    Vec3 c = o->localToWorld({offset.x, offset.y, 0});
    float hw = size.x * std::fabs(s.x) / 2, hh = size.y * std::fabs(s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

}  // namespace eng
