/*
 * Records where the seat stands; arriving guests walk to its x.
 */
#include "level/CustomerPosition.h"

#include "engine/GameObject.h"

void CustomerPosition::Awake() {
    eng::Vec3 p = gameObject()->position();
    StayPosition = {p.x, p.y};
}
