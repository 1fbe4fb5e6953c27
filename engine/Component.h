#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace eng {

class GameObject;
class BoxCollider;

struct PointerEvent {
    Vec2 screen;  // viewport pixels, y down
    Vec3 world;   // the same point in world units, z = 0
};

// What a component is to the engine's per-frame walks (drawing, touch, overlaps), so that they
// can pick out the few engine kinds they act on without a cast per component per frame.
enum class ComponentRole : uint8_t { Behaviour, Graphic, Particles, Collider, Canvas };

// Behaviour attached to a game object. Hooks run on the game thread only.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;
    ComponentRole role() const { return role_; }

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    virtual const char* typeName() const { return "Component"; }
    virtual bool isA(std::string_view name) const { return name == "Component"; }
    virtual std::unique_ptr<Component> clone() const = 0;
    // Lists the data fields by name; subclasses call their base first.
    virtual void fields(FieldIO&) {}

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnOverlapEnter(BoxCollider* /*other*/) {}
    virtual void OnOverlapExit(BoxCollider* /*other*/) {}
    // The app went to the background (true) or came back (false); the game holds still between.
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The game is closing: the last chance to store what must outlive the run.
    virtual void OnApplicationQuit() {}

  protected:
    explicit Component(ComponentRole role) : role_(role) {}

  private:
    friend class GameObject;
    friend class World;
    friend class Engine;
    ComponentRole role_ = ComponentRole::Behaviour;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool retired_ = false;  // OnDisable/OnDestroy of its destruction have run
};

}  // namespace eng

// Gives a component class its type name, its place in the class tree and its clone.
#define ENG_COMPONENT(Class, Base)                           \
  public:                                                    \
    const char* typeName() const override {                  \
        return #Class;                                       \
    }                                                        \
    bool isA(std::string_view n) const override {            \
        return n == #Class || Base::isA(n);                  \
    }                                                        \
    std::unique_ptr<eng::Component> clone() const override { \
        return std::make_unique<Class>(*this);               \
    }
