#pragma once
// Anything a customer can be served: it carries the order it satisfies and what it pays, and
// owns the 1 s tap window that tells a double tap from two single ones.
#include <string>

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "kitchen/TapDrag.h"

class ItemRouter;

class OrderServing : public TapDrag {
    ENG_COMPONENT(OrderServing, TapDrag)
  public:
    std::string ItemId;
    int Totalprice = 0;
    int totalXp = 0;
    int doubleTap = 0;
    eng::CallId tapWindow = 0;  // 0 while no window runs
    eng::Ref<ItemRouter> table_Manager;

    static constexpr float kTapWindowSeconds = 1.0f;

    void fields(eng::FieldIO& io) override;

    void OnPointerUp(const eng::PointerEvent& e) override;
    void Start() override {}
    virtual void OnServingAction() {}
    virtual void IncreaseDoubleTap() {}

  protected:
    void ServingRelease();
    void StopTapWindow();
};
