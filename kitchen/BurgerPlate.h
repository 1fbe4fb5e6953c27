/*
 * A plate with two add-on flags that remembers its bread, so later placements can move the bun
 * top. Salad and cheese share AddOnPlacement and differ only in slot, 0 and 1, the same numbering
 * addOnFlag uses.
 */
#pragma once
#include "kitchen/Plate.h"

class BurgerPlate : public Plate {
    ENG_COMPONENT(BurgerPlate, Plate)
  public:
    bool SaladPlaced = false;
    bool CheesePlaced = false;
    eng::Ref<eng::GameObject> Bbread;

    void fields(eng::FieldIO& io) override;

    void Place_On_Plate(eng::GameObject* obj) override;
    void MainItem1Placed(eng::GameObject* obj) override;
    void SaladPlacement(eng::GameObject* obj) { AddOnPlacement(obj, 0); }
    void CheesePlacement(eng::GameObject* obj) { AddOnPlacement(obj, 1); }

  protected:
    bool* addOnFlag(int slot) override;
    void AddOnPlacement(eng::GameObject* obj, int slot) override;

  private:
    // The top of the bun rises as the burger grows.
    void SetBunTop(float y);
};
