/*
 * Each frame picks a face from the customer's remaining patience: 0.7 gives face 0, 0.5 face 1,
 * 0.2 face 2.
 */
#include "level/PatienceFace.h"

#include "engine/Graphics.h"
#include "level/Customer.h"

namespace {

int thirdOf(float patienceLeft) {
    if (patienceLeft > 2.0f / 3) return 0;
    return patienceLeft > 1.0f / 3 ? 1 : 2;
}

}  // namespace

void PatienceFace::fields(eng::FieldIO& io) {
    io("customer", customer)("faces", faces)("third", third);
}

void PatienceFace::Update(float) {
    const Customer* c = customer.get();
    if (!c) return;
    third = thirdOf(c->barHeight());
    auto* pic = gameObject()->get<eng::SpriteRenderer>();
    // A list too short for this third leaves the picture unchanged.
    if (pic && static_cast<size_t>(third) < faces.size()) pic->sprite = faces[third];
}
