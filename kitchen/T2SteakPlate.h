/*
 * A plate type of its own that takes all behaviour from SecondRestaurantPlate.
 */
#pragma once
#include "kitchen/SecondRestaurantPlate.h"

class T2SteakPlate : public SecondRestaurantPlate {
    ENG_COMPONENT(T2SteakPlate, SecondRestaurantPlate)
};
