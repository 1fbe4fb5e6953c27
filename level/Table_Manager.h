#pragma once
// Drives one timed level of a kitchen scene: reads the level from the catalogue, shows the
// target, holds the start for the tutorial levels, feeds customers to the counter, routes every
// item the player releases to the station or customer that takes it, passes rewards and
// penalties to the HUD, and decides win or loss once every customer has left or time is up.
#include <string>
#include <vector>

#include "catalogue/OrderList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "kitchen/ItemRouter.h"

class TableUIManager;
class Customer_Manager;
class LevelMessage;

class Table_Manager : public ItemRouter {
    ENG_COMPONENT(Table_Manager, ItemRouter)
  public:
    OrderLists CustomerOrderIds;
    int TargetCoins = 0;
    int Current_Level = 0;
    int Table_Number = 1;
    int Total_Customers = 0;
    int Customer_Counter = 0;
    float LevelCustomerTime = 0;
    int LevelTime = 0;
    bool timeRanout = false;
    int Customer_InOut = 0;
    OrderList CustomerIdsSent;
    int InitialCustomers = 4;
    eng::Ref<TableUIManager> tableUIManager;
    eng::Ref<Customer_Manager> customer_Manager;
    std::vector<int> tutorialLevels;
    bool isTutorialLevel = false;

    // Shown instead of the level when the level resource cannot be read; the kitchen's
    // stations are put away then, so that none of them starts (or stores a tutorial step).
    eng::Ref<LevelMessage> levelMessage;
    eng::Ref<eng::GameObject> kitchen;
    // False when the level could not be read and never started.
    bool levelLoaded = false;

    // Timings of the level flow, in game seconds.
    static constexpr float kStartDelay = 3.0f;
    static constexpr float kCustomerDelay = 4.0f;
    static constexpr float kWaveStep = 9.0f;
    static constexpr float kDecisionDelay = 4.0f;

    void fields(eng::FieldIO& io) override;
    void Start() override;  // level start

    void Table1Starting();
    void Table2Starting();
    void Level4Starting() override;
    void t2Level4Starting() override;
    void InitialCustomerSending();
    eng::Routine PlayGame();
    void SendCustomerOnly();
    void SendOnlyLevelTime();
    void SendCustomers();
    void customersWithDelay();
    void CustomerIdsetter();
    void CustomerIDsSender();

    void GiveReward(int getprice, int tip, bool served);
    void AddXp(int xpadd);
    void RemoveReward(int getprice) override;
    bool outOfCoins() const override;
    const std::vector<std::string>& Order_Cases_Setting(const std::string& Id) const;

    void DecisionMaking();
    void WinLoseDecision();
    void timerEnds(bool timer);

  private:
    void startRestaurant(const char* serveTutKey, const char* level4TutKey);
    void showLevelProblem();
    // The opening wave and the countdown run once a level: a tikka or hot-dog lesson left half
    // done and finished on a later level must not start a second clock.
    bool wavesStarted_ = false;
};
