/*
 * Carries one level from loading to verdict. Start copies the level out of the catalogue, passes
 * target and customer count to the HUD, then begins with the opening wave, a single tutorial
 * customer, or a wait for a tutorial step. Customers go out through delayed calls, with
 * Customer_Counter as the index of the next order. Rewards pass through to the HUD, and the
 * verdict reads the coins back from it.
 */
#include "level/Table_Manager.h"

#include "ads/BriskoAds.h"
#include "catalogue/Economy_Handler.h"
#include "catalogue/Product_Handler.h"
#include "catalogue/Restaurants.h"
#include "engine/Engine.h"
#include "level/Customer_Manager.h"
#include "level/LevelMessage.h"
#include "level/OtherUI.h"
#include "level/TableUIManager.h"
#include "level/Target.h"
#include "progress/Preferences.h"
#include "screens/UpdateUIManager.h"

void Table_Manager::fields(eng::FieldIO& io) {
    io("CustomerOrderIds", CustomerOrderIds)("TargetCoins", TargetCoins)(
        "Current_Level", Current_Level)("Table_Number", Table_Number)(
        "Total_Customers", Total_Customers)("Customer_Counter", Customer_Counter)(
        "LevelCustomerTime", LevelCustomerTime)("LevelTime", LevelTime)("timeRanout", timeRanout)(
        "Customer_InOut", Customer_InOut)("CustomerIdsSent", CustomerIdsSent)(
        "InitialCustomers", InitialCustomers)("tableUIManager", tableUIManager)(
        "customer_Manager", customer_Manager)("tutorialLevels", tutorialLevels)(
        "isTutorialLevel", isTutorialLevel)("jumpPower", jumpPower);
    io("levelMessage", levelMessage)("kitchen", kitchen)("levelLoaded", levelLoaded);
}

void Table_Manager::Start() {
    Current_Level = UpdateUIManager::CurrentLevelNumber;
    Economy_Handler* catalogue = Economy_Handler::instance.alive();
    // The catalogue's fields are copied only after this call succeeds; on failure levelLoaded
    // stays false and no customer or countdown gets scheduled.
    if (!catalogue || !catalogue->CustomerIds_Setter(Table_Number, Current_Level)) {
        showLevelProblem();
        BriskoAds::Hide_Banner();
        return;
    }
    levelLoaded = true;
    CustomerOrderIds = catalogue->Order_Ids;
    TargetCoins = catalogue->T1LevelTarget;
    LevelTime = catalogue->T1LevelTime;
    LevelCustomerTime = catalogue->T1CustomerTimeGetter();
    Total_Customers = static_cast<int>(CustomerOrderIds.size());
    TableUIManager* hud = tableUIManager.alive();
    if (hud) {
        hud->SetTarget(TargetCoins, Current_Level);
        hud->CustomerCountSet(Total_Customers);
        // Shows the full time at once, although the countdown waits for a later TimeSetter call.
        if (OtherUI* clock = hud->otherUI.alive()) clock->showTimeLeft(LevelTime);
    }
    if (Customer_Manager* m = customer_Manager.alive()) m->CustomersTimeSetter(LevelCustomerTime);
    isTutorialLevel = false;
    for (int level : tutorialLevels) {
        if (level == Current_Level) {
            isTutorialLevel = true;
            break;
        }
    }
    // The restaurant comes from the scene name, while the level above was loaded by Table_Number,
    // so the two have to agree. A scene that matches no restaurant sends no customers.
    if (const catalogue::Restaurant* here =
            catalogue::restaurantOfKitchen(eng::world().activeSceneName())) {
        if (here->tableNumber == 1) Table1Starting();
        if (here->tableNumber == 2) Table2Starting();
    }
    BriskoAds::Hide_Banner();
}

void Table_Manager::showLevelProblem() {
    // Nothing of the level runs and nothing is stored: the player only gets the way back.
    if (LevelMessage* m = levelMessage.alive()) m->Show(LevelMessage::kLevelUnreadable);
    if (eng::GameObject* k = kitchen.alive()) k->setActive(false);
    if (Economy_Handler* e = Economy_Handler::instance.alive()) e->disableColliders();
}

void Table_Manager::Table1Starting() {
    startRestaurant("orderServeTut", "hPattytutDrag");
}

void Table_Manager::Table2Starting() {
    startRestaurant("t2orderServeTut", "t2BBQtutDrag");
    BriskoAds::Hide_Banner();
}

// Both keys are looked up by name, and a name missing from the key table reads as 0, which would
// make either tutorial test below pass on every visit.
void Table_Manager::startRestaurant(const char* serveTutKey, const char* level4TutKey) {
    if (isTutorialLevel && Current_Level == 1 && Preferences::getInt(serveTutKey) == 0) {
        // The serving tutorial: one customer at a time, each replacing the one who left.
        SendCustomerOnly();
        if (Customer_Manager* m = customer_Manager.alive()) {
            m->isTutorialLevel = isTutorialLevel;
            m->CustomerTutorialcheck();
        }
        return;
    }
    // The hot-dog (tikka) tutorial holds the level until its first sausage is on a plate.
    if (isTutorialLevel && Current_Level == 4 && Preferences::getInt(level4TutKey) < 2) return;
    eng::after(this, kStartDelay, [this] { InitialCustomerSending(); });
}

void Table_Manager::Level4Starting() {
    // Only step 1 lets the level go on. Storing 2 makes a repeated call return here, and lets
    // startRestaurant pass its "< 2" test on later visits.
    if (Preferences::hPattytutDrag() != 1) return;
    Preferences::set_hPattytutDrag(2);
    InitialCustomerSending();
}

void Table_Manager::t2Level4Starting() {
    if (Preferences::t2BBQtutDrag() != 1) return;
    Preferences::set_t2BBQtutDrag(2);
    InitialCustomerSending();
}

void Table_Manager::InitialCustomerSending() {
    // SendCustomerOnly sets this flag too, so a level begun with the serving tutorial gets no
    // opening wave on top.
    if (wavesStarted_) return;
    wavesStarted_ = true;
    eng::startRoutine(this, PlayGame());
    if (TableUIManager* hud = tableUIManager.alive()) hud->TimeSetter(LevelTime);
}

// With 4 initial customers, sends are requested at 0, 9, 18 and 27 s, and each customer follows
// kCustomerDelay later, at 4, 13, 22 and 31 s.
eng::Routine Table_Manager::PlayGame() {
    for (int i = 0; i < InitialCustomers; ++i) {
        SendCustomers();
        co_await eng::Wait{kWaveStep};
    }
}

void Table_Manager::SendCustomerOnly() {
    wavesStarted_ = true;
    SendCustomers();
    // Same delay as the customer's, so the countdown starts as the first one is sent;
    // InitialCustomerSending starts it 4 s before.
    eng::after(this, kCustomerDelay, [this] { SendOnlyLevelTime(); });
}

void Table_Manager::SendOnlyLevelTime() {
    if (TableUIManager* hud = tableUIManager.alive()) hud->TimeSetter(LevelTime);
}

void Table_Manager::SendCustomers() {
    eng::after(this, kCustomerDelay, [this] { customersWithDelay(); });
}

void Table_Manager::customersWithDelay() {
    // Tested after the delay, because the counter moves only on an actual send. With 3 orders, the
    // fourth call finds 3 >= 3 and stops, which keeps the index in CustomerIdsetter within the
    // list.
    if (Customer_Counter >= Total_Customers) return;
    CustomerIdsetter();
    // Must follow the setter: it sends the order picked there and then advances the counter.
    CustomerIDsSender();
    if (TableUIManager* hud = tableUIManager.alive()) hud->CustomerCountGet();
}

void Table_Manager::CustomerIdsetter() {
    CustomerIdsSent = CustomerOrderIds[static_cast<size_t>(Customer_Counter)];
}

void Table_Manager::CustomerIDsSender() {
    if (Customer_Manager* m = customer_Manager.alive()) m->SendCustomerIDsss(CustomerIdsSent);
    ++Customer_Counter;
}

void Table_Manager::GiveReward(int getprice, int tip, bool served) {
    TableUIManager* hud = tableUIManager.alive();
    if (Target* t = hud ? hud->target.alive() : nullptr) t->AddRewardtoUI(getprice, tip, served);
}

void Table_Manager::AddXp(int xpadd) {
    TableUIManager* hud = tableUIManager.alive();
    if (OtherUI* o = hud ? hud->otherUI.alive() : nullptr) o->AddXptoUI(xpadd);
}

void Table_Manager::RemoveReward(int getprice) {
    TableUIManager* hud = tableUIManager.alive();
    if (Target* t = hud ? hud->target.alive() : nullptr) t->RemoveRewardtoUI(getprice);
}

bool Table_Manager::outOfCoins() const {
    const TableUIManager* hud = tableUIManager.alive();
    return hud && hud->GetEarnedCoins() <= 0;
}

const std::vector<std::string>& Table_Manager::Order_Cases_Setting(const std::string& Id) const {
    // Returned by reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    Product_Handler* menu = Product_Handler::instance.get();
    return menu ? menu->Order_Cases_Set(Id) : none;
}

void Table_Manager::DecisionMaking() {
    // Callers update the counter or the flag first. Coins are read when the delay ends, so those
    // earned meanwhile still count.
    if (Customer_InOut >= Total_Customers || timeRanout)
        eng::after(this, kDecisionDelay, [this] { WinLoseDecision(); });
}

void Table_Manager::WinLoseDecision() {
    TableUIManager* hud = tableUIManager.alive();
    if (!hud) return;
    // Reaching the target exactly wins: for a target of 100, 100 coins win and 99 lose.
    if (hud->GetEarnedCoins() < TargetCoins)
        hud->LoseLevel();
    else
        hud->WinLevel();
}

void Table_Manager::timerEnds(bool timer) {
    timeRanout = timer;
    DecisionMaking();
}
