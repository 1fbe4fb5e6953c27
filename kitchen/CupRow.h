#pragma once
// The cups under the filling machines (coffee, ice cream, juice) differ only in these values.
#include <string_view>

#include "catalogue/Items.h"

struct CupRow : catalogue::ItemKeys {
    const char* className;
    const char* tutKey;  // a tap while this key is 1 closes the cup's hint
};

const CupRow* findCupRow(std::string_view className);
