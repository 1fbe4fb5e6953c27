#pragma once
// The guest's mood over the patience bar, by the third of patience left: a smile, a straight
// mouth, a frown. It tells what the bar's colour tells to a player who cannot see that colour.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

class Customer;

class PatienceFace : public eng::Component {
    ENG_COMPONENT(PatienceFace, eng::Component)
  public:
    eng::Ref<Customer> customer;
    // Full to empty: more than two thirds left, more than one third, the rest.
    std::vector<std::string> faces;
    int third = 0;  // which of them shows

    void fields(eng::FieldIO& io) override;
    void Update(float dt) override;
};
