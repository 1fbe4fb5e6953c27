#pragma once
// Buttons, animation states, particle bursts and a canvas lifted while a panel shows.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"

namespace eng {

class ScrollView;

// Clicks when pressed and released over its own touch area (a BoxCollider on the object).
// Inside a ScrollView's content it hands its drag to the nearest ScrollView above it, even when
// not interactable, and a drag that becomes a scroll never clicks.
class Button : public Component {
    ENG_COMPONENT(Button, Component)
  public:
    std::function<void()> onClick;
    bool interactable = true;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void fields(FieldIO& io) override { io("interactable", interactable); }
    // What a click does, for callers that press it in code.
    void click() {
        if (interactable && onClick) onClick();
    }

  private:
    void popOut();

    Vec3 restScale_{1, 1, 1};
    bool down_ = false;
    Ref<ScrollView> scroll_;  // the list this press is dragging, if any
};

// Named states, each a list of picture frames; drives the object's SpriteRenderer or Image.
class Animator : public Component {
    ENG_COMPONENT(Animator, Component)
  public:
    struct Clip {
        std::vector<std::string> frames;
        float fps = 8;
        bool loop = true;
    };
    std::map<std::string, Clip> clips;
    std::string state;
    float stateTime = 0;
    void play(const std::string& name);  // restarts the state, even the current one
    void Update(float dt) override;
    void fields(FieldIO& io) override { io("state", state)("stateTime", stateTime); }

  private:
    void show();
};

// A one-shot burst of small pictures flying out from the object.
class ParticleBurst : public Component {
    ENG_COMPONENT(ParticleBurst, Component)
  public:
    ParticleBurst() : Component(ComponentRole::Particles) {}
    std::string picture;
    int count = 12;
    float lifetime = 0.6f;
    float speed = 3;
    float gravity = -6;
    float startSize = 0.3f;
    float endSize = 0.05f;
    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 50;
    void play();
    void Update(float dt) override;
    // Fills d (reset beforehand) with live particle i, i < liveParticles().
    void describeParticle(size_t i, DrawItem& d) const;
    size_t liveParticles() const { return particles_.size(); }
    void fields(FieldIO& io) override {
        io("picture", picture)("count", count)("lifetime", lifetime)("speed", speed)(
            "gravity", gravity)("sortingOrder", sortingOrder)("sortingLayer", sortingLayer);
    }

  private:
    struct Particle {
        Vec3 pos, vel;
        float age = 0;
        float spin = 0;
    };
    std::vector<Particle> particles_;
};

// While its object is shown, another canvas draws at `order` (over the shade of a panel, say,
// to keep it in sight); it goes back to its own order when the object hides.
class CanvasLift : public Component {
    ENG_COMPONENT(CanvasLift, Component)
  public:
    Ref<Canvas> canvas;
    int order = 0;
    void OnEnable() override;
    void OnDisable() override;
    void fields(FieldIO& io) override { io("canvas", canvas)("order", order); }

  private:
    bool lifted_ = false;
    int restOrder_ = 0;
};

}  // namespace eng
