/*
 * A second-restaurant plate whose row takes T2BBQ, T2BBQSalad and T2BBQSause.
 */
#pragma once
#include "kitchen/SecondRestaurantPlate.h"

class T2BBQPlate : public SecondRestaurantPlate {
    ENG_COMPONENT(T2BBQPlate, SecondRestaurantPlate)
};
