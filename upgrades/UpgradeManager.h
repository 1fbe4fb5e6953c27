#pragma once
// The upgrade screen of a level select: builds every row of its two tabs when the screen
// opens, carries out a purchase, and grants the coins and gems of rewards. A purchase the
// player cannot afford opens the offer panel (a rewarded video for coins).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class Upgrade;
class UpdateUIManager;

class UpgradeManager : public eng::Component {
    ENG_COMPONENT(UpgradeManager, eng::Component)
  public:
    eng::Ref<UpdateUIManager> updateUIManager;
    std::vector<eng::Ref<Upgrade>> upgradesKitchen;      // kitchen tab, in display order
    std::vector<eng::Ref<Upgrade>> upgradesIngredients;  // ingredient tab, in display order
    eng::Ref<eng::GameObject> shopPannel;                // the offer panel
    // The panel says what the refused purchase lacks; the videos pay coins, so they show only
    // when coins are short.
    eng::Ref<eng::Text> shopTitle;
    eng::Ref<eng::Text> shopMessage;
    eng::Ref<eng::GameObject> videoOffer;
    eng::Ref<eng::GameObject> gemsHint;  // where gems come from, in the videos' place

    void fields(eng::FieldIO& io) override;
    // The opening build: the level select has already opened the keys of its progress.
    void Start() override;
    // Coins and gems can change while the screen is open (a claimed level reward, a video's
    // coins): the prices are repainted red or not as soon as they do.
    void Update(float dt) override;

    void ItemUpgraded(Upgrade* upgradeScript);
    void KitchenUpgrades();
    void IngredientUpgrades();
    void CoinsReward(int a);
    void GemsReward(int a);
    void OpenShop();
    void CloseShop();

  private:
    void paintPrices();
    void sayWhatIsMissing(const Upgrade& row);
    std::string videoMessage_;  // the scene's message, for a purchase short of coins
    int paintedCoins_ = -1;
    int paintedGems_ = -1;
};
