#pragma once
// One dessert on the tray. Only the tray's current dessert reacts to a tap; a served one is
// hidden back in its place until the tray refills.
#include "engine/Math.h"
#include "kitchen/ReadyToServe.h"

class Desserts : public ReadyToServe {
    ENG_COMPONENT(Desserts, ReadyToServe)
  public:
    void fields(eng::FieldIO& io) override;
    // Start-up step: its place on the tray and what a serve pays.
    void Start() override;
    void OnServingAction() override;

  private:
    eng::Vec2 defaultPosition;
};
