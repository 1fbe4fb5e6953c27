#pragma once
// Hands bread, add-on copies and cooked main items to the first plate that can take them.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class Plate;

class Plate_Manager : public eng::Component {
    ENG_COMPONENT(Plate_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    std::vector<eng::Ref<Plate>> plates;

    void fields(eng::FieldIO& io) override;
    void Item_SentDown(eng::GameObject* item);
};
