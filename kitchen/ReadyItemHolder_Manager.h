#pragma once
// Puts each copy a batch machine makes on the first free, open holder of its kind, or throws it
// away when every such holder is taken.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class ReadyItemHolder;

class ReadyItemHolder_Manager : public eng::Component {
    ENG_COMPONENT(ReadyItemHolder_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    std::vector<eng::Ref<ReadyItemHolder>> readyItemHolder;  // in the scene's fixed order

    void fields(eng::FieldIO& io) override;
    void Item_SentDown(eng::GameObject* item);
};
