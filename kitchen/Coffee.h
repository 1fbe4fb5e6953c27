#pragma once
// A coffee cup under a coffee machine.
#include "kitchen/Cup.h"

class Coffee : public Cup {
    ENG_COMPONENT(Coffee, Cup)
};
