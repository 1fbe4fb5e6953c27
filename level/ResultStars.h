#pragma once
// The star marks over the result panel's star bar: once the panel has bounced in, each star the
// bar's fill has reached lights up in turn with a pop and a sparkle sound. Pure decoration: it
// reads the fill the result set and changes nothing the level keeps.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Graphics.h"

class ResultStars : public eng::Component {
    ENG_COMPONENT(ResultStars, eng::Component)
  public:
    eng::Ref<eng::Image> starBarFill;  // the fill whose amount says how many stars were won
    std::vector<float> thresholds{0.3f, 0.65f, 1.0f};  // fill at which star i is won
    std::string starOnSp = "star_on";
    float firstStarDelay = 0.9f;  // the panel's bounce has mostly settled by then
    float starInterval = 0.35f;
    float popScale = 1.45f;

    void fields(eng::FieldIO& io) override;
    void Start() override;

  private:
    void Light(size_t index);
};
