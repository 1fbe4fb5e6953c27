#pragma once
// The coin target of a level and the coins, tips and fully served customers earned in it. The
// coins stay here until a win banks them.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class Target : public eng::Component {
    ENG_COMPONENT(Target, eng::Component)
  public:
    int targetCoins = 0;
    int coinsGot = 0;
    int tipGot = 0;
    eng::Ref<eng::Text> CoinsText;
    eng::Ref<eng::GameObject> TargetPannel;
    eng::Ref<eng::Text> tCoinText;   // first child of the panel's first child
    eng::Ref<eng::Text> tLevelText;  // second child of the panel's first child
    int customerServed = 0;
    eng::Ref<eng::Text> dustBinText;

    static constexpr float kLockAfter = 0.5f;
    static constexpr float kPanelSeconds = 3.0f;
    static constexpr float kPenaltyPopSeconds = 1.0f;

    void fields(eng::FieldIO& io) override;
    void Awake() override;

    void SetTarget(int target, int levelnum);
    void TargetHide();
    void AddRewardtoUI(int reward, int tip, bool totallyServed);
    void RemoveRewardtoUI(int reward);

  private:
    void showCoins();
    void popPenalty(int reward);
};
