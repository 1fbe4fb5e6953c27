#pragma once
// The title screen: play leads to the world map; two developer shortcuts and the external links.
#include "engine/Component.h"

class MainScManager : public eng::Component {
    ENG_COMPONENT(MainScManager, eng::Component)
  public:
    static constexpr int kLevelUnlockKey = 9;
    static constexpr int kCoinsKey = 10;

    void Update(float dt) override;
    void PlayClick();
    void Table2LevelMap();
    // Developer shortcuts, reached by keys only: F9 opens every first-restaurant level, F10
    // adds 500 coins. Players get no button for them.
    void LevelUnlock();
    void Coins();
    void rate_us();
    void more_games();
    void clickOnPrivacyLink();
};
