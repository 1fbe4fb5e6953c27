/*
 * Gives PlateAddOn a second picture by pointing it at bBreadBackSp, which fields() also passes on
 * under that name.
 */
#pragma once
#include "kitchen/PlateAddOn.h"

class BurgerBread : public PlateAddOn {
    ENG_COMPONENT(BurgerBread, PlateAddOn)
  public:
    void fields(eng::FieldIO& io) override {
        PlateAddOn::fields(io);
        io("bBreadBackSp", bBreadBackSp);
    }

  protected:
    std::string* secondPartSp() override { return &bBreadBackSp; }

  private:
    std::string bBreadBackSp;
};
