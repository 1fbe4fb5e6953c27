#pragma once
// What a batch machine makes: chicken, fries, fish. The scene's object is the tray, the
// template every batch copies (and for chicken and fish the thing a tap starts the machine
// with); the copies wait on holders until served. Chicken, Fries and T2Fish are thin classes
// over this one, which reads their keys and looks from BatchItemRow.
#include <string>
#include <vector>

#include "kitchen/ReadyToServe.h"

struct BatchItemRow;

class BatchItem : public ReadyToServe {
    ENG_COMPONENT(BatchItem, ReadyToServe)
  public:
    std::vector<std::string> chickenUISps;  // the tray's picture by upgrade level
    std::vector<std::string> FishPlateSps;  // a fish copy's picture by upgrade level

    void fields(eng::FieldIO& io) override;
    // Start-up step: what a serve pays.
    void Start() override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void UpgradeItself() override;
    void OnServingAction() override;

  protected:
    const BatchItemRow* row() const;
};
