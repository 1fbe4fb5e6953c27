/*
 * Runs the visits of one figure. GoOnTable takes the orders and starts the walk, OrderShow opens
 * the bubble and starts the patience tween, ItemServed books what lands, and QuitCustomer ends the
 * wait and leads to either a coin pickup or a freed seat. The vertical scale of the patience bar
 * is the shared clock: the tween shrinks it, while anger, the patience boost and the tip read it.
 * customerIds holds the orders still open, whereas TickChecks keeps its length during the visit so
 * that its indexes match the bubble slots.
 */
#include "level/Customer.h"

#include <algorithm>
#include <cstdio>

#include "catalogue/Product_Handler.h"
#include "catalogue/Restaurants.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Saturating.h"
#include "kitchen/OrderServing.h"
#include "level/CollectReward.h"
#include "level/CustomerPosition.h"
#include "level/Customer_Manager.h"
#include "level/Table_Manager.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "screens/FeedbackPop.h"
#include "screens/Tutorial.h"

namespace {

eng::SpriteRenderer* pictureOf(eng::GameObject* o) {
    if (!o) return nullptr;
    auto all = o->getInChildren<eng::SpriteRenderer>(true);
    return all.empty() ? nullptr : all.front();
}

// One slot gives 0.2 + 0.8 = 1.0 and three give 2.6; zero slots count as one, so the bubble never
// collapses.
float bubbleHeight(size_t slots) {
    return 0.2f + Customer::kSlotPitch * static_cast<float>(std::max<size_t>(slots, 1));
}

}  // namespace

void Customer::fields(eng::FieldIO& io) {
    io("collectReward", collectReward)("IsServed", IsServed)("customerPosition", customerPosition)(
        "customer_Manager", customer_Manager)("isSent", isSent)("isWaiting", isWaiting)(
        "stayTime", stayTime)("newStayTime", newStayTime)("OrderParent", OrderParent)(
        "defaultPos", defaultPos)("outPos", outPos)("timerBar", timerBar)(
        "customerIds", customerIds)("TickChecks", TickChecks)("numberofOrders", numberofOrders)(
        "alertSound", alertSound)("isAngry", isAngry)("patienceBars", patienceBars)(
        "colourBlindBars", colourBlindBars)("isTutorialLevel", isTutorialLevel)("coinobj", coinobj)(
        "TotalPriceGot", TotalPriceGot)("TotalXpGot", TotalXpGot)("servingId", servingId)(
        "totallyServed", totallyServed)("hideIndex", hideIndex)("courage_scale", courage_scale)(
        "courage_timer", courage_timer);
    io("looks", looks)("bubbleLooks", bubbleLooks)("pieceSizes", pieceSizes);
}

// References already set are kept; otherwise the bubble is child 0 and the bar is the first
// grandchild of child 1, so the order of the children matters. Bubble, bar and touch box stay off
// until OrderShow.
void Customer::Awake() {
    eng::GameObject* self = gameObject();
    eng::Vec3 p = self->position();
    defaultPos = {p.x, p.y};
    if (!OrderParent) OrderParent = self->child(0);
    if (!timerBar) {
        eng::GameObject* holder = self->child(1);
        eng::GameObject* back = holder ? holder->child(0) : nullptr;
        timerBar = back ? back->child(0) : nullptr;
    }
    if (eng::GameObject* bubble = OrderParent.get()) {
        // The starting position is taken as the centre of a three-slot bubble. With a local y of 1
        // the top edge is 1 + 1.3 = 2.3, and a one-slot bubble is later centred at 2.3 - 0.5 =
        // 1.8, which keeps that edge in place.
        bubbleTop_ = bubble->localPosition.y + bubbleHeight(kMaxOrders) / 2;
        bubble->setActive(false);
    }
    if (eng::GameObject* bar = timerBar.get())
        if (eng::GameObject* barParent = bar->parent()) barParent->setActive(false);
    if (auto* box = self->get<eng::BoxCollider>()) box->setEnabled(false);
}

// Without a bar this is 0, which is below kTipAt, so such a figure earns no tip.
float Customer::barHeight() const {
    eng::GameObject* bar = timerBar.get();
    return bar ? bar->localScale.y : 0;
}

void Customer::Update(float) {
    // The bar had already run out in relaxed mode, so once the mode is off no tween is left to end
    // the visit; it has to end here.
    if (waitsRelaxed_ && !comfort::relaxed()) {
        waitsRelaxed_ = false;
        QuitCustomer();
        return;
    }
    eng::GameObject* bar = timerBar.get();
    if (!bar || !bar->activeInHierarchy() || isAngry) return;
    // isAngry makes this happen once per visit. A later boost may lift the bar above the limit
    // again, but the angry look stays until the visit ends.
    if (barHeight() <= kAngryAt) {
        setBarPicture(1);
        setLook(1);
        isAngry = true;
    }
}

void Customer::setBarPicture(size_t index) {
    eng::SpriteRenderer* pic = pictureOf(timerBar.get());
    // Falls back to the normal pictures when the colour-blind list has no entry at this index.
    const bool palette = Preferences::colourBlindPalette() == 1 && index < colourBlindBars.size();
    const std::vector<std::string>& bars = palette ? colourBlindBars : patienceBars;
    if (pic && index < bars.size()) pic->sprite = bars[index];
}

void Customer::setLook(size_t index) {
    auto* pic = gameObject()->get<eng::SpriteRenderer>();
    if (pic && index < looks.size()) pic->sprite = looks[index];
}

void Customer::GoOnTable(OrderList ids) {
    customerIds = ids;
    if (customerIds.size() > static_cast<size_t>(kMaxOrders)) {
        // A bubble has three slots: a fourth order could never be shown, so it is not taken.
        std::fprintf(stderr, "customer with %zu orders: only the first %d are taken\n",
                     customerIds.size(), kMaxOrders);
        customerIds.truncate(kMaxOrders);
    }
    // A copy of the orders as taken. Serving shortens customerIds but only overwrites entries
    // here, so entry i keeps belonging to slot i.
    TickChecks = customerIds.items();
    numberofOrders = static_cast<int>(customerIds.size());
    // An item still flying from an earlier visit carries the old number and is thereby told apart
    // on landing.
    ++visit_;
    // Set before the walk starts, so that Customer_Manager does not pick this figure for another
    // guest.
    isSent = true;
    CustomerPosition* seat = customerPosition.get();
    if (!seat) return;
    seat->IsBusy = true;
    eng::Vec3 at = gameObject()->position();
    eng::Ref<Customer> self(this);
    // Only x changes on the way in; the orders stay hidden until the walk is complete.
    eng::tweens()
        .move(gameObject(), {seat->StayPosition.x, at.y, at.z}, seat->reachTime)
        .onComplete([self] {
            if (Customer* c = self.alive()) c->OrderShow();
        });
}

void Customer::layoutBubble(size_t orders) {
    eng::GameObject* bubble = OrderParent.get();
    if (!bubble) return;
    // An empty order list is laid out as one slot, which also keeps the index shown - 1 below from
    // wrapping around.
    size_t shown = std::clamp<size_t>(orders, 1, kMaxOrders);
    float h = bubbleHeight(shown);
    bubble->localPosition.y = bubbleTop_ - h / 2;
    if (auto* pic = bubble->get<eng::SpriteRenderer>()) {
        if (shown - 1 < bubbleLooks.size()) pic->sprite = bubbleLooks[shown - 1];
        pic->size.y = h;
    }
    for (size_t i = 0; i < bubble->childCount(); ++i) {
        // Slots are centred on the bubble: three sit at 0.8, 0 and -0.8, two at 0.4 and -0.4.
        float top = (static_cast<float>(shown) - 1) / 2 * kSlotPitch;
        bubble->child(i)->localPosition.y = top - static_cast<float>(i) * kSlotPitch;
    }
}

void Customer::hideSlots() {
    eng::GameObject* bubble = OrderParent.get();
    if (!bubble) return;
    for (size_t i = 0; i < bubble->childCount(); ++i) {
        eng::GameObject* slot = bubble->child(i);
        // The pieces are switched off along with their slot; otherwise pictures of an earlier
        // order would reappear when the slot is opened again.
        for (size_t j = 0; j < slot->childCount(); ++j) slot->child(j)->setActive(false);
        slot->setActive(false);
    }
}

void Customer::drawSeated(bool seated) {
    auto* figure = gameObject()->get<eng::SpriteRenderer>();
    // The offset is relative, so a repeated call with the same state must do nothing, or the
    // figure would climb by another kSeatedOrder each time.
    if (!figure || seated == drawnSeated_) return;
    drawnSeated_ = seated;
    figure->sortingOrder += seated ? kSeatedOrder : -kSeatedOrder;
}

void Customer::OrderShow() {
    drawSeated(true);
    if (auto* box = gameObject()->get<eng::BoxCollider>()) box->setEnabled(true);
    setBarPicture(0);
    setLook(0);
    if (eng::GameObject* bar = timerBar.get()) bar->localScale.y = 1;
    isAngry = false;
    size_t orders = customerIds.size();
    // Fewer orders get less patience: a stayTime of 30 gives 30 s for three orders, 20 s for two
    // and 10 s for one.
    newStayTime = orders >= 3 ? stayTime : orders == 2 ? stayTime / 1.5f : stayTime / 3;
    if (eng::AudioSource* a = alertSound.alive()) a->play();

    eng::GameObject* bubble = OrderParent.get();
    if (bubble) bubble->setActive(true);
    if (eng::GameObject* bar = timerBar.get())
        if (eng::GameObject* barParent = bar->parent()) barParent->setActive(true);
    // Everything is hidden first, then just the slots and pieces of this order are switched on.
    hideSlots();
    layoutBubble(orders);
    Product_Handler* menu = Product_Handler::instance.get();
    for (size_t i = 0; bubble && i < orders && i < bubble->childCount(); ++i) {
        eng::GameObject* slot = bubble->child(i);
        slot->setActive(true);
        if (!menu) continue;
        const auto& pieces = menu->Order_Cases_Set(customerIds[i]);
        // The last child of a slot is the tick that hideServedSlot shows, so pieces stop one short
        // of it.
        for (size_t j = 0; j < pieces.size() && j + 1 < slot->childCount(); ++j) {
            eng::GameObject* piece = slot->child(j);
            if (auto* pic = piece->get<eng::SpriteRenderer>()) {
                pic->sprite = menu->getSprite(pieces[j]);
                auto it = pieceSizes.find(pieces[j]);
                eng::Vec2 size = it != pieceSizes.end() ? it->second : eng::Vec2{1, 1};
                // The smaller ratio keeps the proportions and fits both sides: a 1.9 x 0.72
                // picture gets min(0.5, 1) = 0.5 and is drawn at 0.95 x 0.36. Small pictures are
                // enlarged by the same rule, and one of unknown size becomes 0.72 x 0.72.
                float fit = std::min(kSlotWidth / size.x, kSlotHeight / size.y);
                pic->size = {size.x * fit, size.y * fit};
            }
            piece->setActive(true);
        }
    }
    // From here on Customer_Manager may match items to this guest, and QuitCustomer takes effect.
    isWaiting = true;
    runPatience(1, newStayTime);
    if (isTutorialLevel && !customerIds.empty())
        if (Tutorial* t = Tutorial::instance.alive()) t->PlayTutOfIds(customerIds[0]);
}

// Sets the bar to the given height and shrinks it to 0 over the given seconds; reaching 0 ends the
// visit unless relaxed mode is on. Without a bar there is no time limit, and the guest stays until
// served.
void Customer::runPatience(float from, float seconds) {
    waitsRelaxed_ = false;
    eng::GameObject* bar = timerBar.get();
    if (!bar) return;
    // The previous countdown is dropped first, so that two tweens never drive the same bar.
    eng::tweens().kill(bar);
    bar->localScale.y = from;
    eng::Ref<Customer> self(this);
    eng::Vec3 to = bar->localScale;
    to.y = 0;
    eng::tweens().scale(bar, to, seconds).onComplete([self] {
        Customer* c = self.alive();
        if (!c) return;
        if (comfort::relaxed())
            c->waitsRelaxed_ = true;
        else
            c->QuitCustomer();
    });
}

void Customer::stopPatience() {
    waitsRelaxed_ = false;
    if (eng::GameObject* bar = timerBar.get()) eng::tweens().kill(bar);
}

// Expects servingId to name the landed item and its id to be gone from customerIds already;
// Customer_Manager does both. An empty list therefore means that the last open order has been
// matched. An item without OrderServing still ticks its slot but adds no pay.
void Customer::ItemServed(eng::GameObject* item) {
    OrderServing* serving = item ? item->get<OrderServing>() : nullptr;
    if (eng::AudioSource* a = alertSound.alive()) a->play();
    IsServed = true;
    if (serving) {
        serving->OnServingAction();
        eng::addSaturatedTo(TotalPriceGot, serving->Totalprice);
        eng::addSaturatedTo(TotalXpGot, serving->totalXp);
    }
    SpecificOrderHide();
    if (customerIds.empty()) {
        totallyServed = true;
        // Stops the countdown during the short pause before leaving, and freezes the bar at the
        // height that tipAdd will judge.
        stopPatience();
        eng::Ref<Customer> self(this);
        eng::after(this, kLeaveAfterServed, [self] {
            if (Customer* c = self.alive()) c->QuitCustomer();
        });
    }
    const catalogue::Restaurant* here =
        catalogue::restaurantOfKitchen(eng::world().activeSceneName());
    // Moving the stored value from 1 to 2 makes this a one-time step: later items no longer find 1
    // here.
    if (here && Preferences::getInt(here->orderServeTutorialKey) == 1) {
        if (Tutorial* t = Tutorial::instance.alive()) t->OffTutorial();
        Preferences::setInt(here->orderServeTutorialKey, 2);
    }
    // Extra patience is given only while something is still to be served.
    if (!customerIds.empty()) Customer_Courage();
    if (servingId == "T1_C1" || servingId == "T2_J1")
        if (auto* goals = AchievmentAndMissionHandler::instance.alive()) goals->set_Coffee_Serve(1);
}

// Pays the level driver directly, without a tip and without counting the guest as fully served.
// The totals of this figure are left alone, because by now they may belong to its next visit.
void Customer::PayForLateItem(eng::GameObject* item) {
    OrderServing* serving = item ? item->get<OrderServing>() : nullptr;
    if (!serving) return;
    serving->OnServingAction();
    Customer_Manager* manager = customer_Manager.get();
    Table_Manager* table = manager ? manager->table_Manager.alive() : nullptr;
    if (!table) return;
    table->GiveReward(serving->Totalprice, 0, false);
    table->AddXp(serving->totalXp);
}

void Customer::SpecificOrderHide() {
    hideServedSlot(1.2f);
}

void Customer::hideServedSlot(float popScale) {
    // The first match is overwritten, so with two equal orders the first item ticks the upper slot
    // and the second item finds the lower one. An id that is not listed ticks nothing.
    auto it = std::find(TickChecks.begin(), TickChecks.end(), servingId);
    if (it == TickChecks.end()) return;
    hideIndex = static_cast<int>(it - TickChecks.begin());
    *it = "Served";
    eng::GameObject* bubble = OrderParent.get();
    eng::GameObject* slot = bubble ? bubble->child(static_cast<size_t>(hideIndex)) : nullptr;
    if (!slot || slot->childCount() == 0) return;
    for (size_t j = 0; j < slot->childCount(); ++j) slot->child(j)->setActive(false);
    eng::GameObject* tick = slot->child(slot->childCount() - 1);
    tick->setActive(true);
    tick->localScale = {1, 1, 1};
    // Calmly the tick shows for the same moment without swelling.
    if (comfort::calmMotion()) popScale = 1;
    eng::Ref<eng::GameObject> tickRef(tick);
    // The pop takes 0.2 + 0.1 = 0.3 s, so the tick of the last order is done before
    // kLeaveAfterServed closes the bubble.
    auto& pop = eng::tweens().sequence(tick);
    // Swells quickly and eases into each end, so it reads as a pop rather than a slow growth.
    pop.append(eng::tweens().scale(tick, {popScale, popScale, 1}, 0.2f).setEase(eng::Ease::OutQuad))
        .append(eng::tweens().scale(tick, {1, 1, 1}, 0.1f).setEase(eng::Ease::InOutQuad))
        .appendCallback([tickRef] {
            if (eng::GameObject* t = tickRef.alive()) t->setActive(false);
        });
}

void Customer::Customer_Courage() {
    float h = barHeight();
    // Since the boost applies only below 0.9 and adds 0.1, the bar stays below its full height of
    // 1.
    if (h >= kBoostBelow) return;
    stopPatience();
    courage_scale = h + kBoost;
    // Time grows with the height, so the bar keeps its overall pace: at height 0.5 with 20 s of
    // patience it restarts at 0.6 with 12 s.
    courage_timer = newStayTime * courage_scale;
    runPatience(courage_scale, courage_timer);
}

void Customer::QuitCustomer() {
    // Lets a visit end only once, even if the delayed call after serving arrives twice because two
    // items landed after the last match.
    if (!isWaiting) return;
    waitsRelaxed_ = false;
    drawSeated(false);
    if (auto* box = gameObject()->get<eng::BoxCollider>()) box->setEnabled(false);
    hideSlots();
    if (eng::GameObject* bubble = OrderParent.get()) bubble->setActive(false);
    if (eng::GameObject* bar = timerBar.get())
        if (eng::GameObject* barParent = bar->parent()) barParent->setActive(false);
    isWaiting = false;
    // Leaving with orders still open: patience ran out.
    if (!customerIds.empty()) {
        if (eng::AudioSource* a = alertSound.alive()) a->playOneShot("angry");
        feedback::pop(nullptr, gameObject()->position() + eng::Vec3{0, 0.3f, 0}, "Left angry",
                      feedback::kWarning);
    }

    // Read now, because both endings below clear customerPosition.
    CustomerPosition* seat = customerPosition.get();
    float gone = seat ? seat->goneTime : 1;
    eng::Vec3 at = gameObject()->position();
    eng::Ref<Customer> self(this);
    eng::tweens().move(gameObject(), {outPos.x, at.y, at.z}, gone).onComplete([self] {
        if (Customer* c = self.alive()) {
            // The figure returns to the pool only after it has walked out; freeing it earlier
            // would let a new guest take it in mid-walk.
            c->isSent = false;
            c->setLook(0);
            c->gameObject()->setPosition({c->defaultPos.x, c->defaultPos.y, 0});
        }
    });
    if (Customer_Manager* m = customer_Manager.alive()) m->RemoveCustomer(this);
    // Cleared only after the check for open orders above, which decides whether the guest leaves
    // angry.
    customerIds.clear();
    TickChecks.clear();
    // One served item is enough for a pickup, even if other orders stayed open.
    if (IsServed)
        CoinsInstance();
    else
        NextCustomerCall();
}

// Hands the pay over to a copy of the pickup. The seat stays busy while the coins lie there and is
// freed by Collect_Coins after kCollectAfter, independently of this figure.
void Customer::CoinsInstance() {
    CustomerPosition* seat = customerPosition.get();
    CollectReward* templ = collectReward.get();
    eng::GameObject* copy = templ ? eng::instantiate(templ->gameObject()) : nullptr;
    CollectReward* coins = copy ? copy->get<CollectReward>() : nullptr;
    if (coins) {
        copy->setActive(true);
        if (seat) copy->setPosition(seat->gameObject()->position());
        coins->customerPosition = seat;
        // The totals are copied before tipAdd, which resets them.
        coins->collectcoins = TotalPriceGot;
        coins->xpGot = TotalXpGot;
        coins->totallyServed = totallyServed;
        coinobj = copy;
    }
    customerPosition.reset();
    IsServed = false;
    // Must run before totallyServed is cleared, since the tip depends on it.
    tipAdd(coins);
    totallyServed = false;
    if (!coins) {
        // No pickup to carry the pay: free the seat as an unserved customer would.
        if (seat) seat->IsBusy = false;
        if (Customer_Manager* m = customer_Manager.alive())
            if (Table_Manager* t = m->table_Manager.alive()) t->SendCustomers();
        return;
    }
    eng::Ref<CollectReward> ref(coins);
    eng::after(coins, kCollectAfter, [ref] {
        if (CollectReward* c = ref.alive()) c->Collect_Coins();
    });
}

// Tips only a fully served guest whose bar is still at 0.3 or more: three orders give 3 * 3 = 9.
// numberofOrders is the count on arrival, after any cut to three. Without a pickup the tip is not
// stored, but the totals are still reset for the next visit.
void Customer::tipAdd(CollectReward* coins) {
    int tip = 0;
    if (barHeight() >= kTipAt && totallyServed) {
        tip = kTipPerOrder * numberofOrders;
        if (auto* goals = AchievmentAndMissionHandler::instance.alive())
            if (goals->GOOD_DAY() <= 0) goals->set_GOOD_DAY(1);
    }
    if (coins) coins->tipgot = tip;
    // On the guest, rising towards the head: any higher and it runs into the HUD's captions.
    if (tip > 0)
        feedback::pop(nullptr, gameObject()->position() + eng::Vec3{0, 0.3f, 0}, "Perfect!",
                      feedback::kPerfect);
    TotalPriceGot = 0;
    TotalXpGot = 0;
}

// The ending for a guest who got nothing: no pickup will free the seat, so it is freed here,
// before the next customer is asked for.
void Customer::NextCustomerCall() {
    if (CustomerPosition* seat = customerPosition.get()) seat->IsBusy = false;
    customerPosition.reset();
    if (Customer_Manager* m = customer_Manager.alive())
        if (Table_Manager* t = m->table_Manager.alive()) t->SendCustomers();
}
