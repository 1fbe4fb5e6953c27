#pragma once
// One customer figure: walks in to a seat, shows its orders in a bubble (its first child) with
// a shrinking patience bar, takes what the player serves, and walks out again, leaving a coin
// pickup if anything was served.
#include <map>
#include <string>
#include <vector>

#include "catalogue/OrderList.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class CollectReward;
class CustomerPosition;
class Customer_Manager;

class Customer : public eng::Component {
    ENG_COMPONENT(Customer, eng::Component)
  public:
    eng::Ref<CollectReward> collectReward;
    bool IsServed = false;
    eng::Ref<CustomerPosition> customerPosition;
    eng::Ref<Customer_Manager> customer_Manager;
    bool isSent = false;
    bool isWaiting = false;
    float stayTime = 0;
    float newStayTime = 0;
    eng::Ref<eng::GameObject> OrderParent;
    eng::Vec2 defaultPos;
    eng::Vec2 outPos;
    eng::Ref<eng::GameObject> timerBar;
    OrderList customerIds;
    std::vector<std::string> TickChecks;
    int numberofOrders = 0;
    eng::Ref<eng::AudioSource> alertSound;
    bool isAngry = false;
    std::vector<std::string> patienceBars;     // [0] normal, [1] angry
    std::vector<std::string> colourBlindBars;  // the same in the colour-blind palette
    bool isTutorialLevel = false;
    eng::Ref<eng::GameObject> coinobj;
    int TotalPriceGot = 0;
    int TotalXpGot = 0;
    std::string servingId;
    bool totallyServed = false;
    int hideIndex = 0;
    float courage_scale = 1;
    float courage_timer = 0;

    // The figure's own look, [0] calm and [1] angry, and the bubble picture by order count
    // (one, two, three slots).
    std::vector<std::string> looks;
    std::vector<std::string> bubbleLooks;
    // Drawn size of each item picture; a bubble slot shrinks it to fit.
    std::map<std::string, eng::Vec2> pieceSizes;

    static constexpr int kMaxOrders = 3;
    static constexpr float kAngryAt = 0.3f;
    static constexpr float kTipAt = 0.3f;
    static constexpr int kTipPerOrder = 3;
    static constexpr float kBoost = 0.1f;
    static constexpr float kBoostBelow = 0.9f;
    static constexpr float kLeaveAfterServed = 0.6f;
    static constexpr float kCollectAfter = 1.2f;
    // Seated figures draw over walking ones: a guest walking in or out passes behind them.
    static constexpr int kSeatedOrder = 100;
    static constexpr float kSlotPitch = 0.8f;   // height of one bubble slot
    static constexpr float kSlotWidth = 0.95f;  // room for a dish inside a slot
    static constexpr float kSlotHeight = 0.72f;

    void fields(eng::FieldIO& io) override;
    void Awake() override;
    void Update(float dt) override;

    void GoOnTable(OrderList ids);
    void OrderShow();
    void ItemServed(eng::GameObject* item);
    void Customer_Courage();
    void QuitCustomer();
    virtual void SpecificOrderHide();

    // Height of the patience bar, 1 full to 0 empty.
    float barHeight() const;
    // Which visit of this figure is running; an item in flight checks it on landing.
    int visit() const { return visit_; }
    // What an item that lands after its customer has gone does: the customer pays for it
    // directly, as it ordered it.
    void PayForLateItem(eng::GameObject* item);

  protected:
    void hideServedSlot(float popScale);

  private:
    void runPatience(float from, float seconds);
    void stopPatience();
    void setBarPicture(size_t index);
    void setLook(size_t index);
    void layoutBubble(size_t orders);
    void CoinsInstance();
    void tipAdd(CollectReward* coins);
    void NextCustomerCall();
    void hideSlots();
    void drawSeated(bool seated);

    int visit_ = 0;
    bool drawnSeated_ = false;
    // Out of patience in relaxed mode: waiting on, until served or until the mode is turned off.
    bool waitsRelaxed_ = false;
    float bubbleTop_ = 0;  // top edge of the bubble in the figure's space, whatever its size
};
