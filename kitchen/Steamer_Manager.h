/*
 * Declares the router of cooking items to steamers, which holds references to the steamers.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class ItemRouter;
class Steamer;

class Steamer_Manager : public eng::Component {
    ENG_COMPONENT(Steamer_Manager, eng::Component)
  public:
    eng::Ref<ItemRouter> table_Manager;
    /* Searched from the front, so earlier entries fill first. */
    std::vector<eng::Ref<Steamer>> steamer;

    void fields(eng::FieldIO& io) override;
    void Item_SentDown(eng::GameObject* item);
};
