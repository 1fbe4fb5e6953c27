#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace eng {
namespace {
// The speed of a fling is the pointer's over this last stretch of the drag; a pointer that has
// been still this long before the release does not fling at all.
constexpr double kFlingWindow = 0.1;
constexpr float kMaxFlingSpeed = 40;  // world units per second: a frantic flick stays readable
constexpr float kGlideDecay = 4;      // per second: the glide loses ~98% of its speed in a second
constexpr float kGlideStopSpeed = 0.05f;
constexpr float kSnapRate = 12;      // per second: the rest of the way shrinks this fast
constexpr float kSnapDone = 0.002f;  // local units: close enough to sit exactly on the step
}  // namespace

ScrollView* ScrollView::enclosing(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        for (ScrollView* s : o->getAll<ScrollView>())
            if (s->isActiveAndEnabled() && !s->destroying()) return s;
    return nullptr;
}

float ScrollView::localPerWorld() const {
    GameObject* c = content.get();
    GameObject* parent = c ? c->parent() : nullptr;
    if (!parent) return 1;
    Vec3 s = parent->lossyScale();
    float k = horizontal ? s.x : s.y;
    return std::fabs(k) > 1e-6f ? 1 / k : 1;
}

bool ScrollView::place(float p) {
    GameObject* c = content.get();
    if (!c || !std::isfinite(p)) return false;
    float clamped =
        std::clamp(p, std::min(minPosition, maxPosition), std::max(minPosition, maxPosition));
    (horizontal ? c->localPosition.x : c->localPosition.y) = clamped;
    return clamped == p;
}

void ScrollView::scrollTo(float p) {
    place(p);
    velocity = 0;
}

float ScrollView::position() const {
    GameObject* c = content.get();
    if (!c) return 0;
    return horizontal ? c->localPosition.x : c->localPosition.y;
}

void ScrollView::beginDrag(const Vec3& world) {
    pressed_ = true;
    scrolling_ = false;
    velocity = 0;  // a press catches a gliding list
    pressAxis_ = axisOf(world);
    startPosition_ = position();
    recent_.clear();
    recent_.push_back({engine().clock().realTime, pressAxis_});
}

bool ScrollView::dragTo(const Vec3& world) {
    if (!pressed_) return false;
    const float a = axisOf(world);
    if (!scrolling_ && std::fabs(a - pressAxis_) >= dragThreshold) scrolling_ = true;
    // The content keeps the point that was grabbed under the pointer.
    if (scrolling_) place(startPosition_ + (a - pressAxis_) * localPerWorld());
    const double now = engine().clock().realTime;
    recent_.push_back({now, a});
    while (recent_.size() > 2 && recent_[1].time <= now - kFlingWindow) recent_.pop_front();
    return scrolling_;
}

float ScrollView::flingVelocity() const {
    if (recent_.size() < 2) return 0;
    const Sample& first = recent_.front();
    const Sample& last = recent_.back();
    const double span = last.time - first.time;
    if (span <= 0 || engine().clock().realTime - last.time > kFlingWindow) return 0;
    float v = static_cast<float>((last.axis - first.axis) / span);
    return std::clamp(v, -kMaxFlingSpeed, kMaxFlingSpeed);
}

void ScrollView::endDrag() {
    if (!pressed_) return;
    velocity = scrolling_ ? flingVelocity() : 0;
    pressed_ = false;
    scrolling_ = false;
    recent_.clear();
}

void ScrollView::OnDisable() {
    pressed_ = false;
    scrolling_ = false;
    velocity = 0;
    recent_.clear();
}

void ScrollView::wheel(float notches) {
    if (!std::isfinite(notches) || !content.get()) return;
    const float world = notches * wheelStep * (horizontal ? -1.0f : 1.0f);
    const float before = position();
    scrollTo(before + world * localPerWorld());
    // During a drag the wheel shifts what the drag holds on to instead of fighting it.
    if (pressed_) startPosition_ += position() - before;
}

void ScrollView::easeToSnap(float dt) {
    if (snap <= 0 || !std::isfinite(snap) || !content.get()) return;
    const float low = std::min(minPosition, maxPosition);
    const float high = std::max(minPosition, maxPosition);
    const float p = position();
    const float target = std::clamp(low + std::round((p - low) / snap) * snap, low, high);
    const float gap = target - p;
    if (std::fabs(gap) < kSnapDone) {
        if (gap != 0) place(target);
        return;
    }
    place(p + gap * std::min(1.0f, kSnapRate * dt));
}

void ScrollView::Update(float dt) {
    if (pressed_) return;
    if (velocity == 0) {
        easeToSnap(dt);
        return;
    }
    if (!std::isfinite(velocity) || !content.get()) {
        velocity = 0;
        return;
    }
    // At a bound the glide stops dead: the content never leaves the bounds.
    if (!place(position() + velocity * dt * localPerWorld())) {
        velocity = 0;
        return;
    }
    velocity *= std::exp(-kGlideDecay * dt);
    if (std::fabs(velocity) < kGlideStopSpeed) velocity = 0;
}

void ScrollView::fields(FieldIO& io) {
    io("content", content)("horizontal", horizontal)("minPosition", minPosition)(
        "maxPosition", maxPosition)("wheelStep", wheelStep)("dragThreshold", dragThreshold)(
        "velocity", velocity)("snap", snap);
}

}  // namespace eng
