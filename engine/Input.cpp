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
    auto events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        PointerEvent pe{{e.x, e.y}, camera.screenToWorld(e.x, e.y)};
        switch (e.type) {
            case Type::Press: {
                pointer_ = pe.screen;
                held_ = true;
                GameObject* hit = hitTest(world, camera, e.x, e.y);
                if (TapGuard::holdsOff(hit)) hit = nullptr;
                pressed_ = hit;
                if (hit) deliver(hit, [&](Component* c) { c->OnPointerDown(pe); });
                break;
            }
            case Type::Move:
                pointer_ = pe.screen;
                if (held_)
                    if (GameObject* p = pressed_.alive())
                        deliver(p, [&](Component* c) { c->OnDrag(pe); });
                break;
            case Type::Release: {
                pointer_ = pe.screen;
                held_ = false;
                GameObject* p = pressed_.alive();
                pressed_.reset();
                if (p) deliver(p, [&](Component* c) { c->OnPointerUp(pe); });
                break;
            }
            case Type::Wheel:
                if (ScrollView* s = ScrollView::enclosing(hitTest(world, camera, e.x, e.y)))
                    s->wheel(e.notches);
                break;
            case Type::Back: backThisFrame_ = true; break;
            case Type::FunctionKey:
                if (e.key >= 1 && e.key <= kFunctionKeys) functionKeysThisFrame_[e.key - 1] = true;
                break;
        }
    }
}

}  // namespace eng
