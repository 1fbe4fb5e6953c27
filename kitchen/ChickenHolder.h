#pragma once
// Holds one chicken from the chicken fryer.
#include "kitchen/ReadyItemHolder.h"

class ChickenHolder : public ReadyItemHolder {
    ENG_COMPONENT(ChickenHolder, ReadyItemHolder)
};
