#pragma once
// Holds one fried fish from the fish fryer.
#include "kitchen/ReadyItemHolder.h"

class T2FishHolder : public ReadyItemHolder {
    ENG_COMPONENT(T2FishHolder, ReadyItemHolder)
};
