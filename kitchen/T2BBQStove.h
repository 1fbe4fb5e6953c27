/*
 * A stove whose class name selects the row that cooks T2BBQ.
 */
#pragma once
#include "kitchen/Stove.h"

class T2BBQStove : public Stove {
    ENG_COMPONENT(T2BBQStove, Stove)
};
