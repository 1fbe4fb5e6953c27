#pragma once
// A place where a finished copy from a batch machine waits to be served. The holder kinds
// (ChickenHolder, FriesHolder, T2FishHolder) are thin classes over this one, which reads the
// kind's keys and looks from ReadyItemHolderRow; the base itself takes no kind and stays open.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

struct ReadyItemHolderRow;

class ReadyItemHolder : public eng::Component {
    ENG_COMPONENT(ReadyItemHolder, eng::Component)
  public:
    bool Holder_is_Busy = false;
    eng::Ref<eng::GameObject> Item_On_Holder;
    eng::Vec2 Place_Position;
    bool islocked = false;
    int holdernumber = 0;  // open from this upgrade level of its machine on
    std::string lockSp;

    void fields(eng::FieldIO& io) override;

    // Start-up step: remembers where copies go and reads the lock state.
    void Start() override;
    virtual void Place_On_Holder(eng::GameObject* obj);
    virtual void ItemPlacedInHolder();
    virtual void UpgradeItself();

    // Whether this holder is of the kind that holds obj's ready item.
    bool Takes(const eng::GameObject* obj) const;
    // A served copy leaves: the holder is free again and shows its own picture.
    void Released();

  protected:
    const ReadyItemHolderRow* row() const;
    void showOwnPicture(bool on) const;
};
