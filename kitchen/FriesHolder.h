#pragma once
// Holds one portion of fries from the fryer.
#include "kitchen/ReadyItemHolder.h"

class FriesHolder : public ReadyItemHolder {
    ENG_COMPONENT(FriesHolder, ReadyItemHolder)
};
