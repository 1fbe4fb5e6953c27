#pragma once
// Applies the upgrade state to the kitchen's machines when the scene starts.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class Maker;

class Maker_Manager : public eng::Component {
    ENG_COMPONENT(Maker_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    std::vector<eng::Ref<Maker>> maker;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    // Hands obj to the holders, as a finished batch does.
    void Item_SentTop(eng::GameObject* obj);
};
