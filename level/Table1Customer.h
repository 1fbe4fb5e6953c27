#pragma once
// A customer of the first restaurant: the plain behaviour.
#include "level/Customer.h"

class Table1Customer : public Customer {
    ENG_COMPONENT(Table1Customer, Customer)
};
