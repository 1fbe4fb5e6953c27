#pragma once
// Applies the upgrade levels to the kitchen's dispensers and ready items when the scene starts.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class Item;
class ReadyToServe;

class Item_Manager : public eng::Component {
    ENG_COMPONENT(Item_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    std::vector<eng::Ref<Item>> item;
    std::vector<eng::Ref<ReadyToServe>> readyItems;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Item_SentTop(eng::GameObject* obj);
};
