#pragma once
// The ice-cream machine of the second restaurant.
#include "kitchen/FillingMachine.h"

class T2IceCreamMaker : public FillingMachine {
    ENG_COMPONENT(T2IceCreamMaker, FillingMachine)
};
