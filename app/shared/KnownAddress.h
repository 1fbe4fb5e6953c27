#pragma once
// The fixed address behind each link the game may open, the same in every frontend.
#include "engine/Device.h"

namespace app {

// nullptr for a value outside the list.
const char* knownAddress(eng::KnownAddress where);
// The link's name in the driver's answers: "rate", "more_games" or "privacy".
const char* knownAddressName(eng::KnownAddress where);

}  // namespace app
