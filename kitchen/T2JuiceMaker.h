#pragma once
// The juice machine of the second restaurant.
#include "kitchen/FillingMachine.h"

class T2JuiceMaker : public FillingMachine {
    ENG_COMPONENT(T2JuiceMaker, FillingMachine)
};
