/*
 * A stove type of its own that takes all behaviour from Stove.
 */
#pragma once
#include "kitchen/Stove.h"

class T2SteakStove : public Stove {
    ENG_COMPONENT(T2SteakStove, Stove)
};
