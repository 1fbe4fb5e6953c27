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
        case Graphic::Kind::Sprite:
            return !static_cast<const SpriteRenderer&>(g).sprite.empty();
        case Graphic::Kind::Image:
            return true;
        case Graphic::Kind::Text:
            return !static_cast<const Text&>(g).text.empty();
        case Graphic::Kind::Plain:
            return false;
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
        case Graphic::Kind::Plain:
            return false;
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

bool drawsBefore(const DrawListBuilder::Entry& a, const DrawListBuilder::Entry& b) {
    if (a.ui != b.ui) return !a.ui;
    if (a.group != b.group) return a.group < b.group;
    if (!a.ui && a.order != b.order) return a.order < b.order;
    if (a.traversal != b.traversal) return a.traversal < b.traversal;
    return a.index < b.index;
}

}  // namespace

void DrawListBuilder::gather(const World& world) {
    sources_.clear();
    walk(world, [&](GameObject* o, bool, int, int traversal) {
        for (auto& comp : o->components()) {
            const ComponentRole role = comp->role();
            if (role == ComponentRole::Graphic || role == ComponentRole::Particles)
                sources_.push_back({o, comp.get(), nullptr, traversal});
        }
    });
    // The canvas each source draws under: the walk knows it only by its order, so find it.
    for (Source& s : sources_) {
        for (const GameObject* up = s.object; up && !s.canvas; up = up->parent())
            for (auto& c : up->components())
                if (c->role() == ComponentRole::Canvas && c->enabled()) {
                    s.canvas = c.get();
                    break;
                }
    }
    version_ = world.structureVersion();
}

void DrawListBuilder::build(const World& world, DrawList& out) {
    if (version_ != world.structureVersion()) gather(world);
    entries_.clear();
    const GameObject::HeldStill still;
    // Neighbours mostly share a layer: the last name looked up answers most of them.
    const std::string* lastLayer = nullptr;
    int lastIndex = 0;
    auto layerOf = [&](const std::string& name) {
        if (!lastLayer || *lastLayer != name)
            lastLayer = &name, lastIndex = world.sortingLayerIndex(name);
        return lastIndex;
    };
    for (uint32_t i = 0; i < sources_.size(); ++i) {
        const Source& s = sources_[i];
        if (!s.component->enabled()) continue;
        const bool ui = s.canvas != nullptr;
        const int canvasOrder = ui ? static_cast<const Canvas*>(s.canvas)->order : 0;
        if (s.component->role() == ComponentRole::Graphic) {
            const auto* g = static_cast<const Graphic*>(s.component);
            if (!drawsSomething(*g)) continue;
            entries_.push_back({ui, ui ? canvasOrder : layerOf(g->sortingLayer), g->sortingOrder,
                                s.traversal, uint32_t(entries_.size()), i, 0});
        } else {
            const auto* pb = static_cast<const ParticleBurst*>(s.component);
            const int group = ui ? canvasOrder : layerOf(pb->sortingLayer);
            for (size_t p = 0; p < pb->liveParticles(); ++p)
                entries_.push_back({ui, group, pb->sortingOrder, s.traversal,
                                    uint32_t(entries_.size()), i, uint32_t(p)});
        }
    }
    // Last frame's order, when it still holds, saves the sort.
    sorted_.clear();
    bool holds = lastOrder_.size() == entries_.size();
    for (size_t k = 0; holds && k < lastOrder_.size(); ++k) {
        sorted_.push_back(entries_[lastOrder_[k]]);
        holds = k == 0 || drawsBefore(sorted_[k - 1], sorted_[k]);
    }
    if (!holds) {
        sorted_ = entries_;
        std::sort(sorted_.begin(), sorted_.end(), drawsBefore);
        lastOrder_.resize(sorted_.size());
        for (size_t k = 0; k < sorted_.size(); ++k) lastOrder_[k] = sorted_[k].index;
    }
    out.items.resize(sorted_.size());
    for (size_t k = 0; k < sorted_.size(); ++k) {
        const Entry& e = sorted_[k];
        const Source& s = sources_[e.source];
        DrawItem& d = out.items[k];
        d.reset();
        d.ui = e.ui;
        if (s.component->role() == ComponentRole::Particles) {
            static_cast<const ParticleBurst*>(s.component)->describeParticle(e.particle, d);
            continue;
        }
        const auto* g = static_cast<const Graphic*>(s.component);
        place(s.object, g, d);
        describe(*g, *s.object, d);
        if (d.ui && d.kind == DrawKind::Text) d.grow = uiTextScale;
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
            if (!Box{b.minX - growX, b.minY - growY, b.maxX + growX, b.maxY + growY}.contains(w.x,
                                                                                              w.y))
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
        if (g)
            found.key.layer = world.sortingLayerIndex(g->sortingLayer),
            found.key.order = g->sortingOrder;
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
    // One look at the world transform, not one for the scale and another for the centre.
    const GameObject::WorldTransform& w = gameObject()->worldTransform();
    const Vec3& s = w.scale;
    const Vec3 c{w.m00 * offset.x + w.m01 * offset.y + w.t.x,
                 w.m10 * offset.x + w.m11 * offset.y + w.t.y, 0};
    float hw = size.x * std::fabs(s.x) / 2, hh = size.y * std::fabs(s.y) / 2;
    return {c.x - hw, c.y - hh, c.x + hw, c.y + hh};
}

}  // namespace eng
