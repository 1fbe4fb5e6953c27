#pragma once
// Removes what is thrown away and takes its price off the level's earnings.
#include "engine/Component.h"
#include "engine/GameObject.h"

class Table_Manager;

class DustBin : public eng::Component {
    ENG_COMPONENT(DustBin, eng::Component)
public:
    eng::Ref<Table_Manager> table_Manager;
    int PriceOfItem = 0;

    void fields(eng::FieldIO& io) override;
    void BinItem(eng::GameObject* item);
};
