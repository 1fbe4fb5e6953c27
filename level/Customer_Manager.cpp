/*
 * Matches guests to seats and figures, and items to guests. SendCustomerIDsss picks a random free
 * seat and the first idle figure and lists that figure in customerOnTable; ServingReceived
 * searches this list and serveCustomer flies the item over. RemoveCustomer takes the figure off
 * the list and reports the departure to the level driver. A figure is idle while isSent is false,
 * and a seat is free while IsBusy is false; Customer and CollectReward change these flags.
 */
#include "level/Customer_Manager.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "kitchen/OrderServing.h"
#include "level/Customer.h"
#include "level/CustomerPosition.h"
#include "level/Table_Manager.h"

void Customer_Manager::fields(eng::FieldIO& io) {
    io("table_Manager", table_Manager)("customers", customers)(
        "customerPosition", customerPosition)("customerOnTable", customerOnTable)(
        "isTutorialLevel", isTutorialLevel)("jumpPower", jumpPower)("RandomPos", RandomPos);
}

// A missing seat counts as busy, which the random search in SendCustomerIDsss relies on.
int Customer_Manager::seatsInUse() const {
    int busy = 0;
    for (int i = 0; i < kSeats && i < static_cast<int>(customerPosition.size()); ++i) {
        CustomerPosition* seat = customerPosition[static_cast<size_t>(i)].get();
        if (!seat || seat->IsBusy) ++busy;
    }
    return busy;
}

void Customer_Manager::SendCustomerIDsss(OrderList ids) {
    // Seats beyond the first kSeats are ignored, even if more are listed.
    int seats = std::min<int>(kSeats, static_cast<int>(customerPosition.size()));
    if (seats == 0) return;
    if (seatsInUse() >= seats) {
        // Every seat is taken: the customer waits outside and tries again, rather than being lost.
        eng::after(this, kSeatRetry, [this, ids] { SendCustomerIDsss(ids); });
        return;
    }
    // Draws again until it hits a usable seat. The check above ensures that there is one; without
    // it this loop could run forever.
    do {
        RandomPos = eng::engine().random().range(0, seats);
    } while (!customerPosition[static_cast<size_t>(RandomPos)].get() ||
             customerPosition[static_cast<size_t>(RandomPos)]->IsBusy);

    Customer* figure = nullptr;
    for (auto& r : customers) {
        Customer* c = r.alive();
        if (c && !c->isSent) {
            figure = c;
            break;
        }
    }
    if (!figure) {
        std::fprintf(stderr, "no free customer figure: a customer of the level is dropped\n");
        return;
    }
    // The seat has to be set first: GoOnTable marks it busy and walks to it.
    figure->customerPosition = customerPosition[static_cast<size_t>(RandomPos)];
    figure->GoOnTable(ids);
    customerOnTable.push_back(figure);
}

void Customer_Manager::CustomersTimeSetter(float customerTime) {
    for (auto& r : customers)
        if (Customer* c = r.get()) c->stayTime = customerTime;
}

void Customer_Manager::CustomerTutorialcheck() {
    for (auto& r : customers)
        if (Customer* c = r.get()) c->isTutorialLevel = isTutorialLevel;
}

void Customer_Manager::ServingReceived(eng::GameObject* item) {
    OrderServing* serving = item ? item->get<OrderServing>() : nullptr;
    if (!serving) return;
    // Guests are listed in the order they were sent, so of two waiting for the same dish the
    // earlier one gets it.
    for (auto& r : customerOnTable) {
        Customer* c = r.alive();
        if (!c || !c->isWaiting || !c->customerIds.contains(serving->ItemId)) continue;
        c->servingId = serving->ItemId;
        // Removed at the match, not on landing, so a second equal item sent during the flight goes
        // to another order.
        c->customerIds.removeFirst(serving->ItemId);
        serveCustomer(c, item);
        return;
    }
    serving->IncreaseDoubleTap();
}

void Customer_Manager::serveCustomer(Customer* customer, eng::GameObject* item) {
    eng::Ref<Customer> who(customer);
    eng::Ref<eng::GameObject> what(item);
    // The visit number and the id are captured now, because the figure may have started another
    // visit or matched another item before this one lands.
    int visit = customer->visit();
    std::string id = customer->servingId;
    if (eng::AudioSource* a = customer->alertSound.alive()) a->playOneShot("serve");
    eng::tweens()
        .jump(item, customer->gameObject()->position(), jumpPower, 1, kServeFlight)
        .onComplete([who, what, visit, id] {
            Customer* c = who.alive();
            eng::GameObject* i = what.alive();
            if (!c || !i) return;
            // The customer ran out of patience while the item flew: it pays for what it ordered.
            if (c->visit() != visit || !c->isWaiting) {
                c->PayForLateItem(i);
                return;
            }
            // Items matched in one go land one after another: each ticks its own order.
            c->servingId = id;
            c->ItemServed(i);
        });
}

// Also sweeps out references that no longer resolve. The departure is counted before
// DecisionMaking is called.
void Customer_Manager::RemoveCustomer(Customer* customer) {
    customerOnTable.erase(std::remove_if(customerOnTable.begin(), customerOnTable.end(),
                                         [customer](const eng::Ref<Customer>& r) {
                                             return r.get() == customer || !r.get();
                                         }),
                          customerOnTable.end());
    if (Table_Manager* t = table_Manager.alive()) {
        ++t->Customer_InOut;
        t->DecisionMaking();
    }
}

void Customer_Manager::QuitCustomerCall() {
    if (Table_Manager* t = table_Manager.alive()) t->SendCustomers();
}
