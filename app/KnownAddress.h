#pragma once
// The fixed address behind each link the game may open, the same in every frontend.
#include "engine/Device.h"

namespace app {

// nullptr for a value outside the list.
const char* knownAddress(eng::KnownAddress where);

}  // namespace app
