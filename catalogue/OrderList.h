#pragma once
// One customer's order IDs, and a level's customers in arrival order.
#include <string>

#include "catalogue/SharedList.h"

using OrderList = SharedList<std::string>;
using OrderLists = SharedList<OrderList>;
