#pragma once
// A fried fish: the tray by the fish fryer, and each copy it makes.
#include "kitchen/BatchItem.h"

class T2Fish : public BatchItem {
    ENG_COMPONENT(T2Fish, BatchItem)
};
