#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace eng {

float outBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float evaluateEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutSine:
            return -(std::cos(3.14159265f * t) - 1) / 2;
        case Ease::Curve:
            return t;  // evaluated by the tween's own curve
    }
    return t;
}

// Expects points in ascending x. Without points it is linear, and t outside them takes the nearest
// end's value. Two points sharing an x make a step: with (0, 0), (0.5, 0.2), (0.5, 0.8), (1, 1), t
// = 0.5 gives 0.2 and t = 0.6 gives 0.84.
float EaseCurve::evaluate(float t) const {
    if (points.empty()) return t;
    if (t <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2& a = points[i - 1];
        const Vec2& b = points[i];
        if (t <= b.x) return b.x > a.x ? lerp(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
    return points.back().y;
}

// A sequence adds up its steps, their delays included. Loops are not counted, so a 1 s tween
// looped three times reports 1.
float Tween::duration() const {
    if (kind_ != Kind::Sequence) return delay_ + duration_;
    float d = delay_;
    for (auto& s : steps_) d += s->duration();
    return d;
}

bool Tween::targetsObject(const Object* o) const {
    const Object* t = target_.get();
    if (!t) return false;
    if (t == o) return true;
    if (auto* c = dynamic_cast<const Component*>(t)) return c->gameObject() == o;
    return false;
}

// Intervals and callbacks have nothing to write to, so they pass here; step() checks an interval's
// owner itself.
bool Tween::targetAlive() const {
    if (kind_ == Kind::Interval || kind_ == Kind::Callback) return true;
    if (kind_ == Kind::Sequence && target_.serial() == 0) return true;
    return target_.alive() != nullptr;
}

void Tween::capture() {
    captured_ = true;
    Object* t = target_.get();
    switch (kind_) {
        case Kind::Move:
        case Kind::Jump:
            from_ = static_cast<GameObject*>(t)->position();
            break;
        case Kind::LocalMove:
            from_ = static_cast<GameObject*>(t)->localPosition;
            break;
        case Kind::Scale:
            from_ = static_cast<GameObject*>(t)->localScale;
            break;
        case Kind::Rotate:
            fromF_ = static_cast<GameObject*>(t)->localRotation;
            break;
        case Kind::Fill:
            fromF_ = static_cast<Image*>(t)->fillAmount;
            break;
        case Kind::Fade:
            fromF_ = static_cast<Graphic*>(t)->color.a;
            break;
        default:
            break;
    }
}

void Tween::apply(float p) {
    float e = ease_ == Ease::Curve ? curve_.evaluate(p) : evaluateEase(ease_, p);
    Object* t = target_.get();
    switch (kind_) {
        case Kind::Move:
            static_cast<GameObject*>(t)->setPosition(lerp(from_, to_, e));
            break;
        case Kind::LocalMove:
            static_cast<GameObject*>(t)->localPosition = lerp(from_, to_, e);
            break;
        case Kind::Jump: {
            auto* g = static_cast<GameObject*>(t);
            if (p >= 1) {
                g->setPosition(to_);
                break;
            }
            // The ease shapes the travel; the hops follow plain progress so each lasts d/n.
            Vec3 pos = lerp(from_, to_, e);
            float hop = p * static_cast<float>(jumps_);
            float u = hop - std::floor(hop);
            pos.y += jumpPower_ * 4 * u * (1 - u);
            g->setPosition(pos);
            break;
        }
        case Kind::Scale:
            static_cast<GameObject*>(t)->localScale = lerp(from_, to_, e);
            break;
        case Kind::Rotate:
            static_cast<GameObject*>(t)->localRotation = lerp(fromF_, toF_, e);
            break;
        case Kind::Fill:
            static_cast<Image*>(t)->fillAmount = lerp(fromF_, toF_, e);
            break;
        case Kind::Fade:
            static_cast<Graphic*>(t)->color.a = lerp(fromF_, toF_, e);
            break;
        default:
            break;
    }
}

namespace {
// Frame steps are floats; this absorbs their rounding so that a tween of exactly n frames ends on
// frame n, not one later.
constexpr double kTimeSlack = 1e-6;
}  // namespace

float Tween::advance(float step) {
    if (killed_ || finished_) return 0;
    double dt = step;
    // Time beyond the delay is used in the same frame: with a delay of 0.5 and frames of 0.2, the
    // third leaves 0.1. The delay is spent once, before the first loop.
    if (delayed_ < delay_) {
        delayed_ += dt;
        if (delayed_ < delay_ - kTimeSlack) return -1;
        dt = std::max(0.0, delayed_ - delay_);
        delayed_ = delay_;
    }
    if (kind_ == Kind::Sequence) {
        // One frame can finish several steps: 0.4 over steps of 0.3 and 0.5 completes the first
        // and gives the second 0.1.
        while (stepIndex_ < steps_.size()) {
            Tween& s = *steps_[stepIndex_];
            // A step whose target died, or that was killed, is skipped without using time.
            bool skip = s.killed_ || !s.targetAlive();
            float left = skip ? static_cast<float>(dt) : s.advance(static_cast<float>(dt));
            if (killed_) return 0;  // a step's completion killed the sequence
            if (left < 0) return -1;
            dt = left;
            ++stepIndex_;
        }
        finished_ = true;
        if (onComplete_) onComplete_();
        return static_cast<float>(dt);
    }
    if (!captured_) capture();
    elapsed_ += dt;
    for (;;) {
        bool backwards = loopType_ == LoopType::Yoyo && (loopsDone_ % 2 == 1);
        if (elapsed_ < duration_ - kTimeSlack) {
            float p = std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
            apply(backwards ? 1 - p : p);
            return -1;
        }
        ++loopsDone_;
        // Without the duration test, an endless tween of zero length would never leave this loop.
        // The rest carries over: duration 0.5, three loops and a 1.2 frame pass two loops and
        // leave 0.2, so p = 0.4.
        if ((loops_ < 0 || loopsDone_ < loops_) && duration_ > 0) {
            elapsed_ = std::max(0.0, elapsed_ - duration_);
            continue;
        }
        // A Yoyo tween with an even loop count ends at progress 0, back at its start.
        apply(backwards ? 0.0f : 1.0f);
        finished_ = true;
        double left = elapsed_ - duration_;
        if (onComplete_) onComplete_();
        // The slack can make left slightly negative, which a sequence would read as still running.
        return left > 0 ? static_cast<float>(left) : 0.0f;
    }
}

// Moves ownership out of active_, so the sequence alone advances the step from now on. The Tween
// stays at its address, so references to it hold. A step not found in active_, such as one already
// appended, is ignored.
Tween& Tween::append(Tween& step) {
    // Only a sequence takes steps; anywhere else the step would silently stop running.
    if (kind_ != Kind::Sequence || !owner_ || &step == this) return *this;
    for (auto& p : owner_->active_) {
        if (p.get() == &step) {
            step.inSequence_ = true;
            steps_.push_back(std::move(p));  // leaves a hole that the next step() sweeps
            break;
        }
    }
    return *this;
}

Tween& Tween::appendInterval(float seconds) {
    auto t = std::make_unique<Tween>();
    t->kind_ = Kind::Interval;
    t->duration_ = seconds;
    steps_.push_back(std::move(t));
    return *this;
}

Tween& Tween::appendCallback(std::function<void()> fn) {
    auto t = std::make_unique<Tween>();
    t->kind_ = Kind::Callback;
    t->onComplete_ = std::move(fn);
    steps_.push_back(std::move(t));
    return *this;
}

// A negative duration becomes 0. The reference is good until the tween is deleted, at the end of a
// step() for a top-level one; keep id() for later use.
Tween& Tweens::make(Tween::Kind kind, Object* target, float duration) {
    auto t = std::make_unique<Tween>();
    t->id_ = nextId_++;
    t->kind_ = kind;
    t->target_ = target;
    t->duration_ = duration > 0 ? duration : 0;
    t->owner_ = this;
    active_.push_back(std::move(t));
    return *active_.back();
}

Tween& Tweens::move(GameObject* target, Vec3 to, float duration) {
    Tween& t = make(Tween::Kind::Move, target, duration);
    t.to_ = to;
    return t;
}

Tween& Tweens::localMove(GameObject* target, Vec3 to, float duration) {
    Tween& t = make(Tween::Kind::LocalMove, target, duration);
    t.to_ = to;
    return t;
}

Tween& Tweens::jump(GameObject* target, Vec3 to, float power, int jumps, float duration) {
    Tween& t = make(Tween::Kind::Jump, target, duration);
    t.to_ = to;
    t.jumpPower_ = power;
    // With 0 jumps the hop would stay 0 and the path would be flat.
    t.jumps_ = jumps < 1 ? 1 : jumps;
    return t;
}

Tween& Tweens::scale(GameObject* target, Vec3 to, float duration) {
    Tween& t = make(Tween::Kind::Scale, target, duration);
    t.to_ = to;
    return t;
}

Tween& Tweens::rotate(GameObject* target, float toDegrees, float duration) {
    Tween& t = make(Tween::Kind::Rotate, target, duration);
    t.toF_ = toDegrees;
    return t;
}

Tween& Tweens::fill(Image* target, float to, float duration) {
    Tween& t = make(Tween::Kind::Fill, target, duration);
    t.toF_ = to;
    return t;
}

Tween& Tweens::fade(Graphic* target, float toAlpha, float duration) {
    Tween& t = make(Tween::Kind::Fade, target, duration);
    t.toF_ = toAlpha;
    return t;
}

Tween& Tweens::sequence(Object* owner) {
    return make(Tween::Kind::Sequence, owner, 0);
}

Tween& Tweens::delayedCall(Object* owner, float seconds, std::function<void()> fn) {
    Tween& t = make(Tween::Kind::Interval, owner, seconds);
    t.onComplete_ = std::move(fn);
    return t;
}

// Searches nested sequences too, and a step that has already finished still counts.
bool Tween::involves(const Object* o) const {
    if (targetsObject(o)) return true;
    for (auto& s : steps_)
        if (s->involves(o)) return true;
    return false;
}

// Counts a stopped sequence as one, however many of its steps match.
int Tweens::kill(const Object* target) {
    int n = 0;
    for (auto& t : active_) {
        if (!t || t->killed_ || t->finished_) continue;
        if (t->involves(target)) {
            t->killed_ = true;
            ++n;
        }
    }
    return n;
}

bool Tween::killStep(TweenId id) {
    for (auto& s : steps_) {
        if (s->id_ == id) {
            s->killed_ = true;  // its sequence moves on to the next step
            return true;
        }
        if (s->killStep(id)) return true;
    }
    return false;
}

void Tweens::kill(TweenId id) {
    // Steps from appendInterval() and appendCallback() keep id 0, so a search for 0 could kill one
    // of them.
    if (id == 0) return;
    for (auto& t : active_) {
        if (!t) continue;
        if (t->id_ == id) {
            t->killed_ = true;
            return;
        }
        if (t->killStep(id)) return;
    }
}

bool Tweens::isTweening(const Object* target) const {
    for (auto& t : active_)
        if (t && !t->killed_ && !t->finished_ && t->involves(target)) return true;
    return false;
}

void Tweens::step(float dt) {
    // Fixed before the loop, so a tween made by a callback first moves in the next step().
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween* t = active_[i].get();
        if (!t || t->killed_ || t->finished_) continue;
        // Sequences die with their owner; plain tweens with their target.
        if (!t->targetAlive() && t->kind_ != Tween::Kind::Interval) {
            t->killed_ = true;
            continue;
        }
        if (t->kind_ == Tween::Kind::Interval && t->target_.serial() && !t->target_.alive()) {
            t->killed_ = true;
            continue;
        }
        // Frozen time moves nothing, not even zero-length steps and callbacks.
        if (dt > 0) t->advance(dt);
    }
    active_.erase(std::remove_if(active_.begin(), active_.end(),
                                 [](const std::unique_ptr<Tween>& t) {
                                     return !t || t->killed_ || t->finished_;
                                 }),
                  active_.end());
}

}  // namespace eng
