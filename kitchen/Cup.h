#pragma once
// The cup under a filling machine. It is never used up: a served cup vanishes, goes back under
// its machine and, a moment later, shows again and fills anew. Coffee, T2IceCream and T2Juice
// are thin classes over this one, which reads their keys from CupRow.
#include "engine/Math.h"
#include "kitchen/ReadyToServe.h"

struct CupRow;

class Cup : public ReadyToServe {
    ENG_COMPONENT(Cup, ReadyToServe)
  public:
    static constexpr float kRefillDelay = 0.2f;

    void fields(eng::FieldIO& io) override;
    // Start-up step: its place under the machine and what a serve pays.
    void Start() override;
    void OnPointerUp(const eng::PointerEvent& e) override;
    void OnServingAction() override;

  protected:
    const CupRow* row() const;

  private:
    eng::Vec2 defaultPosition;
};
