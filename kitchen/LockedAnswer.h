#pragma once
// A locked station answers a tap instead of ignoring it: it gives a small shake and a short
// note says when it opens. The answer is an object of its own beside the station, so the
// copies a dispenser makes carry nothing of it, and it can show the locked look of a station
// that hides itself while locked (the drink machines an upgrade has not bought yet).
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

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

    // A kitchen full of padlocks hides the few stations a player can use. Only what the player
    // can get within the next kSoonLevels levels wears its padlock: the first locked unit of each
    // lock key whose opening level is that close, or that only an upgrade keeps shut (the upgrade
    // screen opens by the first restaurant's fourth level). Every other locked station is drawn
    // as a faint silhouette; it still answers a tap with its note.
    static constexpr int kSoonLevels = 3;
    static constexpr eng::Color kSilhouette{0.32f, 0.27f, 0.24f, 0.3f};
    static bool opensSoon(const std::string& lockKey);
    // Whether this station wears the padlock (decided as the kitchen settles).
    bool showsPadlock() const { return padlock_; }

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void OnPointerDown(const eng::PointerEvent&) override;
    eng::GameObject* note() const;

  private:
    void settle();
    bool firstOfItsKey(const std::string& lockKey) const;
    void fade();
    void shake();
    eng::Vec3 home_;
    bool shaking_ = false;
    bool padlock_ = true;
    int shown_ = 0;  // notes shown, so an old note's timer leaves a newer one alone
};
