#pragma once
// The daily prize wheel: a spin onto a random segment, the prize popup and its claim. The
// wheel and its popup are modal: from the spin until the prize is claimed nothing behind them
// can be pressed and the back key does not close them, so no shown prize is ever lost. The
// prize is stored with the wait when the spin starts and cleared when it is claimed: one that
// a quit or a crash kept from its claim shows in its popup the next time the wheel's screen
// opens, so the wait never runs without its prize.
#include <array>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/Tween.h"

class TimeHandler;
class UpdateUIManager;

class SpinWheel : public eng::Component {
    ENG_COMPONENT(SpinWheel, eng::Component)
  public:
    struct Prize {
        int coins, gems;
    };
    // By segment, clockwise from the one under the pointer at rest.
    static constexpr std::array<Prize, 8> kPrizes{
        {{0, 1}, {0, 3}, {0, 5}, {100, 2}, {150, 1}, {50, 0}, {100, 0}, {150, 0}}};
    static constexpr float kSecondsPerTurn = 5;
    static constexpr float kRestSeconds = 2;  // the stopped wheel, before its prize shows
    static constexpr float kPopSeconds = 2;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kBurstSeconds = 1.4f;
    // The prize of the last spin until it is claimed (0 and 0 when none waits).
    static constexpr const char* kPrizeCoinsKey = "spinWheelPrizeCoins";
    static constexpr const char* kPrizeGemsKey = "spinWheelPrizeGems";

    eng::Ref<eng::GameObject> CoinAnim, GemAnim;
    eng::Ref<TimeHandler> timeHandler;
    eng::Ref<UpdateUIManager> updateUIManager;
    eng::Ref<eng::GameObject> ClaimObj;
    // Each sits in its own line (its parent), hidden when that amount is 0.
    eng::Ref<eng::Text> coinsText, gemsText;
    int claimCoins = 0, claimGems = 0;
    std::vector<eng::Ref<eng::GameObject>> prize_popup;  // one per segment of the wheel
    std::vector<eng::EaseCurve> animationCurves;         // the spin follows the one at index 1
    bool spinning = false;
    float anglePerItem = 0;
    int randomTime = 1;
    int itemNumber = 0;
    // The turning disc; its parent is the wheel that is shown and hidden.
    eng::Ref<eng::GameObject> wheelDisc;
    // Ticks as each segment passes the pointer.
    eng::Ref<eng::AudioSource> wheelSound;
    eng::Ref<eng::AudioSource> openSound, prizeSound, claimSound;
    // The layer holding the wheel and the popup, with the cover that takes every touch.
    eng::Ref<eng::GameObject> modalLayer;
    eng::Ref<eng::GameObject> closeButton;

    // Rises from 0 to 1/6, easing out: start + 6 × sweep × curve lands on the target.
    static float spinCurve(float t);
    static std::vector<eng::EaseCurve> defaultCurves();

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;

    void Spin();
    // The spin with its segment and turns chosen: what Spin does after drawing them.
    void SpinOnto(int item, int turns);
    void ClaimSpinClick();
    void AssignItemToUser();
    void ClaimSpinReward(int coin, int gems);

    // The world map's button: shows the wheel; its close button and the back key hide it
    // again while no spin or prize is under way.
    void OpenWheel();
    void CloseWheel();
    // A spin, its rest or a prize not yet claimed: the wheel cannot be left.
    bool busy() const;
    bool shown() const;

  private:
    void finishSpin();
    void storePrize(Prize prize);
    void showWheel(bool on);
    void refreshLayer();
    void burst(eng::GameObject* anim);
    float curveAt(float t) const;

    double elapsed_ = 0, duration_ = 0;
    float start_ = 0, sweep_ = 0;
    int ticks_ = 0;         // segments passed so far in this spin
    bool resting_ = false;  // stopped, its prize not shown yet
};
