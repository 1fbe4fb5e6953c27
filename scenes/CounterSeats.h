#pragma once
// Seats, the customer pool and the coin pickup template of a counter.
#include "scenes/CounterScene.h"

namespace game {

void buildCounterSeats(eng::World& w, const RestaurantLook& look, const CounterParts& parts);

}  // namespace game
