#pragma once
// An item a machine makes, refills or restocks (chicken, fries, fish, cups, desserts).
#include <string>

#include "kitchen/OrderServing.h"

class Maker;
class ReadyItemHolder;

class ReadyToServe : public OrderServing {
    ENG_COMPONENT(ReadyToServe, OrderServing)
  public:
    eng::Ref<Maker> maker;
    bool IsItemReady = false;
    eng::Ref<ReadyItemHolder> readyItemHolder;
    std::string ReadyItemSp;
    bool islocked = false;
    std::string lockSp;

    void fields(eng::FieldIO& io) override;
    virtual void UpgradeItself() {}
};
