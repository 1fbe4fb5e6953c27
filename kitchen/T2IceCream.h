#pragma once
// An ice-cream cone under an ice-cream machine.
#include "kitchen/Cup.h"

class T2IceCream : public Cup {
    ENG_COMPONENT(T2IceCream, Cup)
};
