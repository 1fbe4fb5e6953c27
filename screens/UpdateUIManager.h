#pragma once
// The display and buttons of the screens outside the kitchen (world map, level selects):
// coins, gems, experience with its level-up and claim flow, the tabs of the upgrade screen,
// and the hand-over of a chosen level to the kitchen scene. Every reference may be missing
// (the world map has no upgrade screen); an operation then skips that part.
#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class UpdateUIManager : public eng::Component {
    ENG_COMPONENT(UpdateUIManager, eng::Component)
  public:
    // Burst animations shown while a reward is claimed, and its chime.
    eng::Ref<eng::GameObject> CoinAnim, GemAnim;
    eng::Ref<eng::AudioSource> rewardSound;
    eng::Ref<eng::Text> coinText, gemText;
    eng::Ref<eng::Text> subxpText;   // "subXP/subXP2"
    eng::Ref<eng::Text> mainxpText;  // the experience level
    // Tab buttons of the upgrade screen (picture on the object, label in a child) and pages.
    eng::Ref<eng::GameObject> kitchenBt, ingredientBt;
    eng::Ref<eng::GameObject> kitchenPannel, ingredientPannel;
    std::string clicked, unclicked;  // tab pictures: selected, other
    eng::Ref<eng::GameObject> UpgradesPannel;
    // First child: the gift box; its child 0 holds the coin amount text as child 0, its child 1
    // the gem amount text.
    eng::Ref<eng::GameObject> claimPannel;
    eng::Ref<eng::Text> coinRewardTxt, gemRewardTxt;  // the next level's reward
    int tableNumber = 0;      // restaurant index of this level select: 0 first, 1 second
    int sceneLoadNumber = 2;  // loading-screen number of that restaurant's kitchen
    // The level chosen last (1-based); the kitchen reads it when it starts.
    static inline int CurrentLevelNumber = 1;
    eng::Ref<eng::GameObject> T2UnlockPopup;
    // The points bar under the points text: its fill is subXP / subXP2.
    eng::Ref<eng::Image> subxpFill;

    static constexpr float kBurstSeconds = 1.4f;
    static constexpr float kBoxShrinkSeconds = 0.5f;

    void fields(eng::FieldIO& io) override;
    void Start() override;

    void MainCoinsShow();
    void MainGemsShow();
    void MainXpShow();
    void SubXpShow();
    void ClaimOpening();
    void ClaimClick();
    // What every reward claimed on this screen shows and sounds: coins and gems bursting out.
    void celebrateReward(bool coins, bool gems);
    void XpNextReward();
    void T2UnlockAnnouncement();
    void T2UnlockPopupClose();

    void KitchenClick();
    void IngredientClick();
    // The tabs' look and pages without the click: how the screen is first laid out.
    void showTab(bool kitchen);
    void OpenUpgrades();
    void CloseUpgrades();

    void LevelClick(int a);
    void HomeClick();

    // Coins and gems paid for reaching experience level `level` (0 and 0 below level 1).
    static int coinReward(int level);
    static int gemReward(int level);

  private:
    void showPoints();
    void showLevelCoinsGems();
    void selectTab(bool kitchen);
    eng::GameObject* claimBox() const;
};
