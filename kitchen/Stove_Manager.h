#pragma once
// Lays each raw cooking item on the first free, unlocked stove of its kind.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class Stove;

class Stove_Manager : public eng::Component {
    ENG_COMPONENT(Stove_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    std::vector<eng::Ref<Stove>> stoves;

    void fields(eng::FieldIO& io) override;
    void Item_SentDown(eng::GameObject* item);
};
