#pragma once
// Removes what is thrown away and takes its price off the level's earnings.
#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;

class DustBin : public eng::Component {
    ENG_COMPONENT(DustBin, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    int PriceOfItem = 0;

    void fields(eng::FieldIO& io) override;
    // An item thrown away hops into the bin, which then takes it.
    void Throw(eng::GameObject* item);
    void BinItem(eng::GameObject* item);

    static constexpr float kJumpSeconds = 0.2f;
};
