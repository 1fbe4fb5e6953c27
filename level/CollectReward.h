#pragma once
// The coin pickup a served customer leaves on the counter: when collected it pays the level
// driver, frees the seat, asks for the next customer and flies its coins to the HUD.
#include "engine/Component.h"
#include "engine/GameObject.h"

class CustomerPosition;
class Table_Manager;

class CollectReward : public eng::Component {
    ENG_COMPONENT(CollectReward, eng::Component)
  public:
    eng::Ref<CustomerPosition> customerPosition;
    eng::Ref<Table_Manager> tableManager;
    int collectcoins = 0;
    int tipgot = 0;
    int xpGot = 0;
    bool totallyServed = false;
    eng::Ref<eng::GameObject> AnimPos;
    float animtime = 0.4f;
    float animtimeCalculated = 0;

    static constexpr float kCoinStep = 0.4f;
    static constexpr float kLifetime = 1.6f;

    void fields(eng::FieldIO& io) override;
    void Collect_Coins();
};
