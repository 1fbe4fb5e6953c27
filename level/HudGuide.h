#pragma once
// What the HUD pills mean, shown while the level runs: the level number, a bar of the coins
// earned with the marks at which the stars come, and on the pause panel the coins of this
// level beside the wallet.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class Target;

class HudGuide : public eng::Component {
    ENG_COMPONENT(HudGuide, eng::Component)
public:
    eng::Ref<Target> target;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Image> barFill;
    std::array<eng::Ref<eng::GameObject>, 3> stars;  // each carries an Image
    float barWidth = 2;                                 // world units, the marks' span
    eng::Ref<eng::Text> levelCoinsText;                 // on the pause panel

    // Coins at which each star comes (the result's rule): the target, then 20 and 40 more; the
    // first restaurant's first three levels give all three at the target.
    static std::array<int, 3> starCoins(int target, bool firstRestaurant, int level);

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

private:
    int level_ = 1;
    bool first_ = true;
};
