#pragma once
// A kitchen machine. The base runs the batch cycle of the fryers: a tap starts a countdown ring
// over MakingTime, and when it runs out the machine copies its tray item CopyToMake times and
// hands each copy to the holders. Drink machines and the dessert tray reuse the fields but run
// cycles of their own.
//
// Layout of a machine object: second child shown while locked, third child while a batch runs.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"

class Maker_Manager;
class ReadyToServe;
class ItemRouter;

class Maker : public eng::Component {
    ENG_COMPONENT(Maker, eng::Component)
  public:
    eng::Ref<Maker_Manager> maker_Manager;
    eng::Ref<ReadyToServe> readyToServe;
    // The countdown ring: an Image whose fill runs from 1 to 0.
    eng::Ref<eng::GameObject> MakeTimerObj;
    float MakingTime = 7;
    bool MakerIsBusy = false;
    int CopyToMake = 1;
    bool islocked = false;

    static constexpr int kLockedChild = 1;
    static constexpr int kBusyChild = 2;

    void fields(eng::FieldIO& io) override;

    // Start-up step: the machine's own upgrade state, then its tray item's.
    void Start() override;
    virtual void MakingStart();
    virtual void MakingDone();
    virtual void UpgradeItself() {}

  protected:
    ItemRouter* tableManager() const;
    void showChild(int index, bool on) const;
    // Shows the ring and runs its fill down to 0 over `seconds`, then calls done.
    void RunRing(float seconds, void (Maker::*done)());
    // Hides the ring and fills it back up.
    void ResetRing();

  private:
    void killRing();
    eng::CallId ringCall_ = 0;  // stands in for the fill when the ring has no Image
};
