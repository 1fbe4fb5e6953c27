#pragma once
#include "engine/Component.h"

class ReadyItemHolder : public eng::Component {
    ENG_COMPONENT(ReadyItemHolder, eng::Component)
};
