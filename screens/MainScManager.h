#pragma once
// The title screen: play leads to the world map; two developer shortcuts and the external links.
#include "engine/Component.h"

class MainScManager : public eng::Component {
    ENG_COMPONENT(MainScManager, eng::Component)
public:
    void PlayClick();
    void Table2LevelMap();
    // Developer shortcuts, reached by keys only (see the README): every first-restaurant level
    // open, and 500 coins.
    void LevelUnlock();
    void Coins();
    void rate_us();
    void more_games();
    void clickOnPrivacyLink();
};
