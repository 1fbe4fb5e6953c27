/*
 * A plate add-on with a second picture, which it saves with its fields and lends to PlateAddOn by
 * pointer through secondPartSp.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class HotBread : public PlateAddOn {
    ENG_COMPONENT(HotBread, PlateAddOn)
  public:
    void fields(eng::FieldIO& io) override {
        PlateAddOn::fields(io);
        io("hBreadBackSp", hBreadBackSp);
    }
    void HbreadTutPlay() { HintPlay(); }

  protected:
    std::string* secondPartSp() override { return &hBreadBackSp; }

  private:
    std::string hBreadBackSp;
};
