#pragma once
// Tweens on game time: move, jump, scale, fill, fade, rotate; eases; loops; sequences.
// A tween holds its target by handle and dies silently with it. A killed tween never completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class GameObject;
class Graphic;
class Image;

enum class Ease { Linear, OutBounce, OutQuad, InQuad, InOutQuad, OutBack, InOutSine, Curve };
enum class LoopType { Restart, Yoyo };

float evaluateEase(Ease ease, float t);
float outBounce(float t);

// A curve through (t, value) points, linear between them.
struct EaseCurve {
    std::vector<Vec2> points;
    float evaluate(float t) const;
};

using TweenId = uint64_t;

class Tween {
  public:
    enum class Kind {
        Move,
        LocalMove,
        Jump,
        Scale,
        Fill,
        Fade,
        Rotate,
        Interval,
        Callback,
        Sequence
    };

    Tween& setEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& setCurve(EaseCurve c) {
        ease_ = Ease::Curve;
        curve_ = std::move(c);
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // loops < 0 repeats forever; the completion runs after the last loop.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops, loopType_ = type;
        return *this;
    }
    Tween& setDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // Sequence only: steps run one after another.
    Tween& append(Tween& step);
    Tween& appendInterval(float seconds);
    Tween& appendCallback(std::function<void()> fn);

    TweenId id() const { return id_; }
    Kind kind() const { return kind_; }
    float duration() const;
    bool finished() const { return finished_; }

  private:
    friend class Tweens;
    bool targetsObject(const Object* o) const;
    // Targets o, or has a step that does (a sequence).
    bool involves(const Object* o) const;
    bool killStep(TweenId id);
    // Advances by dt; returns leftover time once complete (for sequences), or -1 if still running.
    float advance(float dt);
    void apply(float p);
    void capture();
    bool targetAlive() const;

    TweenId id_ = 0;
    Kind kind_ = Kind::Interval;
    Ref<Object> target_;
    Vec3 from_, to_;
    float fromF_ = 0, toF_ = 0;
    float jumpPower_ = 0;
    int jumps_ = 1;
    float duration_ = 0;
    double elapsed_ = 0;  // double: a sum of float frame steps must land on the duration
    float delay_ = 0;
    double delayed_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    EaseCurve curve_;
    std::function<void()> onComplete_;
    bool captured_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    std::vector<std::unique_ptr<Tween>> steps_;
    size_t stepIndex_ = 0;
    class Tweens* owner_ = nullptr;
};

class Tweens {
  public:
    Tween& move(GameObject* target, Vec3 to, float duration);
    Tween& localMove(GameObject* target, Vec3 to, float duration);
    // A jump of `power` height and `jumps` hops that ends exactly on `to`.
    Tween& jump(GameObject* target, Vec3 to, float power, int jumps, float duration);
    Tween& scale(GameObject* target, Vec3 to, float duration);
    Tween& rotate(GameObject* target, float toDegrees, float duration);
    Tween& fill(Image* target, float to, float duration);
    Tween& fade(Graphic* target, float toAlpha, float duration);
    // A sequence's owner is its target for kill(): it stops when the owner dies.
    Tween& sequence(Object* owner);
    Tween& delayedCall(Object* owner, float seconds, std::function<void()> fn);

    // Kills every tween whose target is obj, or a component of obj, and every sequence with
    // such a step. No completions run.
    int kill(const Object* target);
    // Kills one tween; a step of a sequence is skipped and its sequence goes on.
    void kill(TweenId id);
    // Whether kill(target) would stop anything.
    bool isTweening(const Object* target) const;
    size_t size() const { return active_.size(); }

    void step(float dt);

  private:
    friend class Tween;
    Tween& make(Tween::Kind kind, Object* target, float duration);
    TweenId nextId_ = 1;
    std::vector<std::unique_ptr<Tween>> active_;
};

}  // namespace eng
