#pragma once
// Shared helpers for the engine tests: a hook-recording component and frame stepping.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Engine.h"

namespace enginetest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline void step(eng::Engine& e, int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) e.frame(dt);
}

// Records every hook it receives as "<tag>:<hook>" into a log shared by a test.
class Probe : public eng::Component {
    ENG_COMPONENT(Probe, eng::Component)
  public:
    std::vector<std::string>* log = nullptr;
    std::string tag;
    int updates = 0;

    void Awake() override { note("Awake"); }
    void Start() override { note("Start"); }
    void Update(float) override { ++updates; }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void OnPointerDown(const eng::PointerEvent&) override { note("Down"); }
    void OnDrag(const eng::PointerEvent&) override { note("Drag"); }
    void OnPointerUp(const eng::PointerEvent& e) override {
        lastUp = e;
        note("Up");
    }
    void OnApplicationPause(bool paused) override { note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { note("Quit"); }
    void OnOverlapEnter(eng::BoxCollider* other) override {
        note(("Enter " + other->gameObject()->name).c_str());
    }
    void OnOverlapExit(eng::BoxCollider* other) override {
        note(("Exit " + other->gameObject()->name).c_str());
    }

    eng::PointerEvent lastUp{};

    void note(const char* what) {
        if (log) log->push_back(tag + ":" + what);
    }
};

inline Probe* addProbe(eng::GameObject* o, std::vector<std::string>& log, std::string tag = "") {
    auto* p = o->add<Probe>();
    p->log = &log;
    p->tag = tag.empty() ? o->name : std::move(tag);
    return p;
}

inline int count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (auto& s : log) n += s == entry;
    return n;
}

// The entries of a log whose hook is one of `hooks` (lifecycle noise left out).
inline std::vector<std::string> only(const std::vector<std::string>& log,
                                     std::initializer_list<std::string> hooks) {
    std::vector<std::string> out;
    for (auto& s : log) {
        std::string hook = s.substr(s.find(':') + 1);
        hook = hook.substr(0, hook.find(' '));
        for (auto& h : hooks)
            if (hook == h) out.push_back(s);
    }
    return out;
}

// Presses and releases at a world point, through the normal input path.
inline void tapWorld(eng::Engine& e, eng::Vec3 at) {
    eng::Vec2 s = e.camera().worldToScreen(at);
    e.input().press(s.x, s.y);
    e.input().release(s.x, s.y);
    e.frame(kFrame);
}

}  // namespace enginetest
