/*
 * Declares the component that hands cooking items to steamers; the order of its steamer list
 * decides which is tried first.
 */
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class Table_Manager;
class Steamer;

class Steamer_Manager : public eng::Component {
    ENG_COMPONENT(Steamer_Manager, eng::Component)
public:
    eng::Ref<Table_Manager> table_Manager;
    std::vector<eng::Ref<Steamer>> steamer;

    void fields(eng::FieldIO& io) override;
    void Item_SentDown(eng::GameObject* item);
};
