#pragma once
// The counter: gives each sent customer a free seat and a free figure from the pool, and hands
// every served item to the first waiting customer that still wants it.
#include <vector>

#include "catalogue/OrderList.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class Table_Manager;
class Customer;
class CustomerPosition;

class Customer_Manager : public eng::Component {
    ENG_COMPONENT(Customer_Manager, eng::Component)
  public:
    eng::Ref<Table_Manager> table_Manager;
    std::vector<eng::Ref<Customer>> customers;
    std::vector<eng::Ref<CustomerPosition>> customerPosition;
    std::vector<eng::Ref<Customer>> customerOnTable;
    bool isTutorialLevel = false;
    float jumpPower = 1.5f;
    int RandomPos = 0;

    static constexpr int kSeats = 4;
    static constexpr float kServeFlight = 0.2f;
    static constexpr float kSeatRetry = 1.0f;

    void fields(eng::FieldIO& io) override;

    void SendCustomerIDsss(OrderList ids);
    void CustomersTimeSetter(float customerTime);
    void CustomerTutorialcheck();
    void ServingReceived(eng::GameObject* item);
    void serveCustomer(Customer* customer, eng::GameObject* item);
    void RemoveCustomer(Customer* customer);
    void QuitCustomerCall();

  private:
    int seatsInUse() const;
};
