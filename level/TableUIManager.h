#pragma once
// The HUD facade through which the level driver and the result screen reach the target, the
// countdown and the experience display.
#include "engine/Component.h"

class Table_Manager;
class Target;
class OtherUI;
class LevelComplete;

class TableUIManager : public eng::Component {
    ENG_COMPONENT(TableUIManager, eng::Component)
  public:
    eng::Ref<Table_Manager> table_Manager;
    eng::Ref<Target> target;
    eng::Ref<OtherUI> otherUI;
    eng::Ref<LevelComplete> levelComplete;

    void fields(eng::FieldIO& io) override;

    void SetTarget(int Targ, int levelnum);
    int GetTarget() const;
    int GetCurrentLevel() const;
    int TotalCustomersGet() const;
    int GetCustomerServed() const;
    int GetEarnedCoins() const;
    int GetEarnedTip() const;
    void GiveReward(int reward, int tip, bool served);
    void RemoveReward(int reward);
    void AddXp(int xpgot);
    void CustomerCountSet(int customer);
    void CustomerCountGet();
    void TimeSetter(int Secs);
    void TimerEnds(bool timer);
    void WinLevel();
    void LoseLevel();
    void stopGameTimer();
    // Relaxed mode held the clock for some of the level, or holds it now.
    bool playedRelaxed() const;
    // Nothing left to pause: the result is shown, or the level could not be read.
    bool levelOver() const;
};
