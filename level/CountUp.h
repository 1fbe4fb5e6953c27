#pragma once
// Counts the numbers of some texts up from 0 when its object shows: the totals of the result
// panel add up before the player's eyes. A text that is not a whole number is left alone.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class CountUp : public eng::Component {
    ENG_COMPONENT(CountUp, eng::Component)
  public:
    std::vector<eng::Ref<eng::Text>> texts;
    float seconds = 1.0f;

    void fields(eng::FieldIO& io) override;
    void OnEnable() override;
    void Update(float dt) override;

  private:
    std::vector<int> finals_;  // -1: not a number
    float elapsed_ = 0;
    bool running_ = false;
};
