/*
 * Joins the level's logic to its HUD, so neither side needs to know the other's parts. Rewards and
 * targets go to Target, experience, customers and time go to OtherUI, and the end of the level
 * goes to LevelComplete, which reads its figures back through the getters here. It keeps no score
 * of its own. A missing part turns a command into nothing.
 */
#include "level/TableUIManager.h"

#include "level/LevelComplete.h"
#include "level/OtherUI.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "progress/Comfort.h"

void TableUIManager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("target", target)("otherUI", otherUI)("levelComplete",
                                                                             levelComplete);
}

void TableUIManager::SetTarget(int Targ, int levelnum) {
    if (Target* t = target.alive()) t->SetTarget(Targ, levelnum);
}
// The getters answer 0 when their source is missing, so a result can still be filled in.
int TableUIManager::GetTarget() const {
    Table_Manager* m = table_Manager.get();
    return m ? m->TargetCoins : 0;
}
int TableUIManager::GetCurrentLevel() const {
    Table_Manager* m = table_Manager.get();
    return m ? m->Current_Level : 0;
}
int TableUIManager::TotalCustomersGet() const {
    Table_Manager* m = table_Manager.get();
    return m ? m->Total_Customers : 0;
}
int TableUIManager::GetCustomerServed() const {
    Target* t = target.get();
    return t ? t->customerServed : 0;
}
int TableUIManager::GetEarnedCoins() const {
    Target* t = target.get();
    return t ? t->coinsGot : 0;
}
int TableUIManager::GetEarnedTip() const {
    Target* t = target.get();
    return t ? t->tipGot : 0;
}
void TableUIManager::GiveReward(int reward, int tip, bool served) {
    if (Target* t = target.alive()) t->AddRewardtoUI(reward, tip, served);
}
void TableUIManager::RemoveReward(int reward) {
    if (Target* t = target.alive()) t->RemoveRewardtoUI(reward);
}
void TableUIManager::AddXp(int xpgot) {
    if (OtherUI* o = otherUI.alive()) o->AddXptoUI(xpgot);
}
void TableUIManager::CustomerCountSet(int customer) {
    if (OtherUI* o = otherUI.alive()) o->CustomerCountSet(customer);
}
void TableUIManager::CustomerCountGet() {
    if (OtherUI* o = otherUI.alive()) o->CustomerCountGet();
}
void TableUIManager::TimeSetter(int Secs) {
    if (OtherUI* o = otherUI.alive()) o->playTimer(Secs);
}
void TableUIManager::TimerEnds(bool timer) {
    if (Table_Manager* m = table_Manager.alive()) {
        // Set before DecisionMaking, so that the flag is already in place when the decision is
        // made.
        m->timeRanout = timer;
        m->DecisionMaking();
    }
}
void TableUIManager::WinLevel() {
    if (LevelComplete* l = levelComplete.alive()) l->WinLevel();
    stopGameTimer();
}
void TableUIManager::LoseLevel() {
    if (LevelComplete* l = levelComplete.alive()) l->LoseLevel();
    stopGameTimer();
}
// The countdown sees this at its next check, not at once.
void TableUIManager::stopGameTimer() {
    if (OtherUI* o = otherUI.alive()) o->timerStop = true;
}

bool TableUIManager::playedRelaxed() const {
    OtherUI* o = otherUI.get();
    // The live setting is asked as well, because the countdown samples it only once per pass.
    return comfort::relaxed() || (o && o->playedRelaxed);
}

bool TableUIManager::levelOver() const {
    LevelComplete* l = levelComplete.get();
    Table_Manager* m = table_Manager.get();
    // A level that has not loaded counts as over, so it cannot be paused.
    return (l && l->shown()) || (m && !m->levelLoaded);
}
