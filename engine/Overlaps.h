#pragma once
// Which overlap areas touch which colliders this frame, found by sweeping boxes sorted along x
// so the cost follows the pairs that are near each other, not every area against everything.
#include <utility>
#include <vector>

#include "engine/Collider.h"

namespace eng {

// Every touching pair with at least one overlap area, in the order a plain double loop over
// `colliders` would meet them: by the area's place in the list, then the other's. The area
// comes first; of two areas, the older one (lower serial). Colliders on one object never pair.
void findOverlaps(const std::vector<BoxCollider*>& colliders,
                  std::vector<std::pair<BoxCollider*, BoxCollider*>>& out);

}  // namespace eng
