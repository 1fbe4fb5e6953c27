#pragma once
#include "engine/Component.h"

class Maker : public eng::Component {
    ENG_COMPONENT(Maker, eng::Component)
};
