/*
 * A Stove under its own component name, with no state or behaviour added.
 */
#pragma once
#include "kitchen/Stove.h"

class BPattyStoves : public Stove {
    ENG_COMPONENT(BPattyStoves, Stove)
};
