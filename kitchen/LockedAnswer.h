#pragma once
// A locked station answers a tap instead of ignoring it: it gives a small shake and a short
// note says when it opens. The answer is an object of its own beside the station, so the
// copies a dispenser makes carry nothing of it, and it can show the locked look of a station
// that hides itself while locked (the drink machines an upgrade has not bought yet).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class LockedAnswer : public eng::Component {
    ENG_COMPONENT(LockedAnswer, eng::Component)
public:
    static constexpr float kShakeSeconds = 0.24f;
    static constexpr float kNoteSeconds = 1.6f;

    eng::Ref<eng::GameObject> station;
    std::string standIn;  // locked look drawn here while the station hides itself

    struct State {
        bool locked = false;
        std::string lockKey;  // the key whose opening unlocks it, when known
    };
    State state() const;
    // "Unlocks at level N" while the restaurant has not reached the level that opens it; once it
    // has, only an upgrade is missing.
    static std::string noteText(const std::string& lockKey);

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void OnPointerDown(const eng::PointerEvent&) override;
    eng::GameObject* note() const;

private:
    void settle();
    void shake();
    eng::Vec3 home_;
    bool shaking_ = false;
    int shown_ = 0;  // notes shown, so an old note's timer leaves a newer one alone
};
