#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class ReadyItemHolder_Manager : public eng::Component {
    ENG_COMPONENT(ReadyItemHolder_Manager, eng::Component)
public:
    void Item_SentDown(eng::GameObject* item);
};
