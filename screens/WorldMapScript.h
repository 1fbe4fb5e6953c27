#pragma once
// The world map: one button per restaurant. The first is always open; the second stays closed
// until it is bought once with coins and gems, which needs experience level 5.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class UpdateUIManager;

class WorldMapScript : public eng::Component {
    ENG_COMPONENT(WorldMapScript, eng::Component)
  public:
    static constexpr int kRequiredXpLevel = 5;
    static constexpr int kPriceCoins = 5000;
    static constexpr int kPriceGems = 10;

    eng::Ref<UpdateUIManager> updateUIManager;
    // Child 0 holds the notice shown below the required level (its child 0) and the
    // requirement picture (its child 1).
    eng::Ref<eng::GameObject> t2LockPannel;
    std::vector<std::string> t2BtSps;          // second restaurant's button: closed, open
    std::vector<std::string> t2BtLockSps;      // the button's badge: below level 5, from 5
    std::vector<std::string> t2BtLockPSps;     // the panel's requirement: below level 5, from 5
    std::vector<std::string> t2BtLockTagsSps;  // the button's tag: closed, open
    std::vector<eng::Ref<eng::GameObject>> tableBts;  // 0: the second restaurant's button
    // The panel's buy button, greyed ([0]) while something is missing, else ready ([1]); pressed
    // greyed, it says what is missing in `missingText`, in place of the level notice.
    eng::Ref<eng::GameObject> unlockBt;
    std::vector<std::string> unlockBtSps;
    eng::Ref<eng::Text> missingText;

    void fields(eng::FieldIO& io) override;
    void Start() override;

    void t2UnlockClick();
    void closeT2Lock();
    void PlayClickTable1();
    void PlayClickTable2();
    void WorldHomeClick();
    void FeedBackOn();
    void FeedBackOff();

    // What the player still lacks to buy the second restaurant ("level 5, 1200 coins"), empty
    // when nothing.
    static std::string missingForSecond();

  private:
    void worldMapLocks();
    void showUnlockOffer();
    void showSecondRestaurantOpen();
};
