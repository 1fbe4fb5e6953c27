#pragma once
// The fries fryer; a tap on the fryer itself starts a batch.
#include "kitchen/BatchMaker.h"

class FriesMaker : public BatchMaker {
    ENG_COMPONENT(FriesMaker, BatchMaker)
  public:
    void OnPointerUp(const eng::PointerEvent&) override { MakingStart(); }
    void FriesTutPlay() { TutPlay(); }
};
