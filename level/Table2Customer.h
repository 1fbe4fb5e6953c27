#pragma once
// A customer of the second restaurant, whose larger bubble pops its tick further.
#include "level/Customer.h"

class Table2Customer : public Customer {
    ENG_COMPONENT(Table2Customer, Customer)
  public:
    static constexpr float kTickPop = 2.2f;
    void SpecificOrderHide() override;
};
