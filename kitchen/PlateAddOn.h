#pragma once
// An ingredient that goes onto a plate without cooking: breads, cheese, salads, sauces.
#include <string>

#include "kitchen/Item.h"

struct PlateAddOnRow;

class PlateAddOn : public Item {
    ENG_COMPONENT(PlateAddOn, Item)
  public:
    std::string ShowSp;

    static constexpr float kHintDelaySeconds = 3.5f;

    void fields(eng::FieldIO& io) override;

    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void Start() override;
    void UpgradeItself() override;

  protected:
    const PlateAddOnRow* row() const;
    int upgradeLevel() const;
    // Where a bread keeps the picture of its second part; null for the others.
    virtual std::string* secondPartSp() { return nullptr; }
    void HintPlay();
    void TutColliderOn();
};
