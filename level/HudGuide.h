#pragma once
// What the HUD pills mean, shown while the level runs: the level number, a bar of the coins
// earned with the marks at which the stars come, and on the pause panel the coins of this
// level beside the wallet. It also presents changes: the coin counter counts up to a new
// value (a penalty shows at once) and a new experience level is celebrated by its star.
#include <array>
#include <string>

#include "engine/AudioSource.h"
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
    float barWidth = 2;                              // world units, the marks' span
    eng::Ref<eng::Text> levelCoinsText;              // on the pause panel
    eng::Ref<eng::Text> coinsText;                   // the coin pill, counted up here
    eng::Ref<eng::GameObject> xpStar;                // celebrates a new experience level
    eng::Ref<eng::AudioSource> levelUpSound;

    static constexpr float kCountUpSeconds = 0.5f;
    int shownCoins() const { return shownCoins_; }
    // The coins have changed: a drop shows at once, a gain is counted up from the shown value.
    void presentCoins();

    // Coins at which each star comes (the result's rule): the target, then 20 and 40 more; the
    // first restaurant's first three levels give all three at the target.
    static std::array<int, 3> starCoins(int target, bool firstRestaurant, int level);

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

  private:
    void countCoins(const Target& t, float dt);
    void celebrateLevelUp();
    int level_ = 1;
    bool first_ = true;
    int shownCoins_ = 0;
    float counted_ = 0;  // fraction of a coin carried between frames
    int countingTo_ = 0;
    float rate_ = 0;  // coins a second of the count under way
    int xpLevel_ = 0;
};
