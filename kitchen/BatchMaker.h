#pragma once
// A fryer that makes a batch on a tap: the chicken, fries and fish machines. Each is a thin
// class over this one, which reads the class's row (keys, hint) from BatchMakerRow.
#include <string>
#include <vector>

#include "kitchen/Maker.h"

struct BatchMakerRow;

class BatchMaker : public Maker {
    ENG_COMPONENT(BatchMaker, Maker)
  public:
    // The machine's picture by upgrade level; listed under the row's own field name.
    std::vector<std::string> makerSps;

    static constexpr float kHintDelay = 3.5f;

    void fields(eng::FieldIO& io) override;
    void MakingStart() override;
    void UpgradeItself() override;

  protected:
    const BatchMakerRow* row() const;
    // The hint operation: the machine's tutorial notice, once per player.
    void TutPlay();
};
