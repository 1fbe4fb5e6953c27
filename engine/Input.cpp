/*
 * Turns queued input events into component callbacks, and measures by repeated hit tests how far
 * presses reach an object. A press picks its target by hit test and stores it in held_ under the
 * finger's id; moves and releases look it up there, so they follow the pressed object without
 * testing again. Back and function keys only set flags, which the next dispatch clears.
 */
#include "engine/Input.h"

#include <algorithm>
#include <iterator>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"
#include "engine/TapGuard.h"
#include "engine/World.h"

namespace eng {
namespace {
// Holds the components by Ref, since a callback may add or destroy some while the loop runs; each
// is checked again just before its call.
template <class Fn>
void deliver(GameObject* target, Fn&& fn) {
    std::vector<Ref<Component>> comps;
    for (auto& c : target->components()) comps.push_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.alive(); c && c->isActiveAndEnabled()) fn(c);
}
}  // namespace

void Input::dispatch(World& world, const Camera& camera) {
    backThisFrame_ = false;
    std::fill(std::begin(functionKeysThisFrame_), std::end(functionKeysThisFrame_), false);
    // Emptied before any callback runs, so an event queued by a callback waits for the next
    // dispatch.
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        PointerEvent pe{{e.x, e.y}, camera.screenToWorld(e.x, e.y)};
        switch (e.type) {
            case Type::Press: {
                pointer_ = pe.screen;
                // A finger pressing again without a release (a lost one) lets go first.
                if (Held* h = heldBy(e.key)) h->object.reset();
                GameObject* hit = hitTest(world, camera, e.x, e.y);
                if (TapGuard::holdsOff(hit) || (hit && holding(hit))) hit = nullptr;
                // A press that hit nothing is recorded too: the finger still counts as held until
                // its release.
                if (Held* h = heldBy(e.key))
                    h->object = hit;
                else
                    held_.push_back({e.key, hit});
                if (hit) deliver(hit, [&](Component* c) { c->OnPointerDown(pe); });
                break;
            }
            case Type::Move:
                pointer_ = pe.screen;
                if (Held* h = heldBy(e.key))
                    if (GameObject* p = h->object.alive())
                        deliver(p, [&](Component* c) { c->OnDrag(pe); });
                break;
            case Type::Release: {
                pointer_ = pe.screen;
                Held* h = heldBy(e.key);
                if (!h) break;
                GameObject* p = h->object.alive();
                // The object is read first because erasing invalidates h; the finger is already
                // gone from held_ when OnPointerUp runs.
                held_.erase(held_.begin() + (h - held_.data()));
                if (p) deliver(p, [&](Component* c) { c->OnPointerUp(pe); });
                break;
            }
            case Type::Wheel:
                if (ScrollView* s = ScrollView::enclosing(hitTest(world, camera, e.x, e.y)))
                    s->wheel(e.notches);
                break;
            case Type::Back:
                backThisFrame_ = true;
                break;
            case Type::FunctionKey:
                if (e.key >= 1 && e.key <= kFunctionKeys) functionKeysThisFrame_[e.key - 1] = true;
                break;
        }
    }
}

std::optional<Input::Span> Input::span(const World& world, const Camera& camera,
                                       const GameObject& object, const Box& area) {
    const Vec2 middle =
        camera.worldToScreen({(area.minX + area.maxX) / 2, (area.minY + area.maxY) / 2, 0});
    auto hits = [&](float dx, float dy) {
        return hitTest(world, camera, middle.x + dx, middle.y + dy) == &object;
    };
    if (!hits(0, 0)) return std::nullopt;
    const float limit = std::max(camera.screenWidth(), camera.screenHeight());
    bool crowded = false;
    // Steps one pixel at a time until the next would miss: hits at 1 to 10 and a miss at 11 give
    // 10. Reaches of 10 and 12 make a span of 23, counting the middle pixel.
    auto reach = [&](float dx, float dy) {
        float n = 0;
        while (n < limit && hits((n + 1) * dx, (n + 1) * dy)) ++n;
        if (n < kLeastTouchPx / 2 &&
            hitTest(world, camera, middle.x + (n + 1) * dx, middle.y + (n + 1) * dy) != nullptr)
            crowded = true;
        return n;
    };
    Span s{};
    s.across = reach(-1, 0) + reach(1, 0) + 1;
    s.crowdedAcross = crowded;
    // Both reaches of an axis share this flag, so it starts afresh for the second axis.
    crowded = false;
    s.down = reach(0, -1) + reach(0, 1) + 1;
    s.crowdedDown = crowded;
    return s;
}

Input::Held* Input::heldBy(int pointer) {
    for (Held& h : held_)
        if (h.pointer == pointer) return &h;
    return nullptr;
}

// Pass a live object: nullptr would match any finger whose record is empty.
bool Input::holding(const GameObject* o) const {
    for (const Held& h : held_)
        if (h.object.alive() == o) return true;
    return false;
}

std::vector<GameObject*> Input::pressedObjects() const {
    std::vector<GameObject*> out;
    for (const Held& h : held_)
        if (GameObject* o = h.object.alive()) out.push_back(o);
    return out;
}

}  // namespace eng
