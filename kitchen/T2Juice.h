#pragma once
// A juice glass under a juice machine.
#include "kitchen/Cup.h"

class T2Juice : public Cup {
    ENG_COMPONENT(T2Juice, Cup)
};
