#pragma once
// The chicken fryer; a tap on its tray (Chicken) starts a batch.
#include "kitchen/BatchMaker.h"

class ChickenMaker : public BatchMaker {
    ENG_COMPONENT(ChickenMaker, BatchMaker)
  public:
    void ChickenTutPlay() { TutPlay(); }
};
