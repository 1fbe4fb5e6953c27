#pragma once
// A portion of fries: the template by the fryer, and each copy it makes.
#include "kitchen/BatchItem.h"

class Fries : public BatchItem {
    ENG_COMPONENT(Fries, BatchItem)
};
