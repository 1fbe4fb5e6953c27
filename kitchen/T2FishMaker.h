#pragma once
// The fish fryer; a tap on its tray (T2Fish) starts a batch.
#include "kitchen/BatchMaker.h"

class T2FishMaker : public BatchMaker {
    ENG_COMPONENT(T2FishMaker, BatchMaker)
  public:
    void FishTutPlay() { TutPlay(); }
};
