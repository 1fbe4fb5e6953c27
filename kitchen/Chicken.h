#pragma once
// A fried chicken: the tray by the chicken fryer, and each copy it makes.
#include "kitchen/BatchItem.h"

class Chicken : public BatchItem {
    ENG_COMPONENT(Chicken, BatchItem)
};
