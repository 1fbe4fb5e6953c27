#pragma once
// The coffee machine; its manager decides whether it stands and how fast it fills.
#include "kitchen/FillingMachine.h"

class CoffeeMaker : public FillingMachine {
    ENG_COMPONENT(CoffeeMaker, FillingMachine)
};
