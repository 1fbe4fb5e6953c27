#pragma once
// The bun's order picture comes in two halves: the front from the row's own order pictures, the
// back from its list here, one picture per level.
#include "upgrades/TableUpgrade.h"

class BbreadUpgrade : public TableUpgrade {
    ENG_COMPONENT(BbreadUpgrade, TableUpgrade)
  public:
    std::vector<std::string> BbreadFrontSPs;

    void fields(eng::FieldIO& io) override {
        TableUpgrade::fields(io);
        io("BbreadFrontSPs", BbreadFrontSPs);
    }

  protected:
    const std::vector<std::string>* backHalfSps() const override { return &BbreadFrontSPs; }
};
