/*
 * A component type of its own that adds no behaviour to Stove.
 */
#pragma once
#include "kitchen/Stove.h"

class HPattyStoves : public Stove {
    ENG_COMPONENT(HPattyStoves, Stove)
};
