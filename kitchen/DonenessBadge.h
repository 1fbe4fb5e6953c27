#pragma once
// The cooking state of a station's item drawn as a shape, so it reads without colour: a disc
// that fills while the item cooks, a tick once it is done, a warning triangle through the last
// third of its burning time, and a cross under smoke once it is burnt. The badge only watches
// its station (the stove's flags and countdown ring, a fryer's batch, a holder or steamer
// keeping an item ready); nothing of the game waits for it.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class Stove;
class Maker;
class ReadyItemHolder;
class Steamer;

enum class Doneness { None, Cooking, Done, NearlyBurnt, Burnt };

struct DonenessReading {
    Doneness state = Doneness::None;
    float cooked = 0;  // share of the cooking time gone, 0 to 1, while cooking
};

// What each kind of station shows right now.
DonenessReading donenessOf(const Stove& stove);
DonenessReading donenessOf(const Maker& maker);
DonenessReading donenessOf(const ReadyItemHolder& holder);
DonenessReading donenessOf(const Steamer& steamer);
const char* donenessName(Doneness d);

class DonenessBadge : public eng::Component {
    ENG_COMPONENT(DonenessBadge, eng::Component)
  public:
    // The station watched: exactly one of these is set in the scene.
    eng::Ref<Stove> stove;
    eng::Ref<Maker> maker;
    eng::Ref<ReadyItemHolder> holder;
    eng::Ref<Steamer> steamer;
    // The parts, shown one state at a time; the disc and its fill go together while cooking.
    eng::Ref<eng::GameObject> disc;
    eng::Ref<eng::GameObject> fill;  // carries a radial-fill Image
    eng::Ref<eng::GameObject> tick;
    eng::Ref<eng::GameObject> warning;
    eng::Ref<eng::GameObject> cross;
    eng::Ref<eng::GameObject> smoke;
    // The state last drawn, by name ("" while the station is idle).
    std::string state;

    // Burning time left, as a share, below which a cooked item shows the warning.
    static constexpr float kWarnBelow = 1.0f / 3;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

  private:
    DonenessReading read() const;
    void show(const DonenessReading& r);
};
