#pragma once
// One row of the upgrade screen: a piece of equipment or an ingredient that can be upgraded
// twice (level 0 to 1, 1 to 2) for coins and gems. Each row class knows its keys and figures;
// this base shows them.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

class UpgradeManager;

class Upgrade : public eng::Component {
    ENG_COMPONENT(Upgrade, eng::Component)
  public:
    eng::Ref<UpgradeManager> upgradeManager;
    std::string upgradeItemName;
    bool islocked = false;
    int coinPrice = 0;
    int gemPrice = 0;
    int upgradeNumber = 0;
    int quantity = 0;
    int advantage = 0;
    int xpIncrease = 0;
    eng::Ref<eng::GameObject> updateBt;
    eng::Ref<eng::Image> upgradeItemImage;
    eng::Ref<eng::Text> upgradeItemTxt;
    eng::Ref<eng::Text> coinPriceTxt;
    eng::Ref<eng::Text> gemPriceTxt;
    eng::Ref<eng::Text> quantityTxt;
    eng::Ref<eng::Text> advantageTxt;
    eng::Ref<eng::Text> xpIncreaseTxt;
    eng::Ref<eng::Text> lockText;
    std::vector<std::string> UpgardeSps;      // the row's picture at levels 0, 1, 2
    std::vector<std::string> UpgardeSentSps;  // what orders show for the item at levels 0, 1, 2

    void fields(eng::FieldIO& io) override;

    virtual void MyStart() {}
    virtual void UpdateStatus() {}
    virtual void UpgradeItems() {}
    virtual void clickUpgradeButton() {}
    virtual void LoadImages() {}
    // The figures of the next upgrade and the row's picture for its level.
    virtual void statusShow();
    // The figures hidden (locked or fully upgraded); the picture stays.
    virtual void statusHide();
    // Binds the display elements by child position: 0 picture, 1 title, 2 experience box (its
    // child 0 the figure), 3 quantity, 4 advantage, 5 coin price, 6 gem price, 7 upgrade button,
    // 8 lock box (its child 1 the lock message).
    void MyAwake();
    void lockShow();
    void lockHide();

    // A price the player's balance cannot pay reads in red, and the upgrade button is greyed
    // (updateBtSps[0], else [1]), so a glance tells what is affordable. A greyed button still
    // answers: it opens the offer panel, which says what is missing.
    void paintPrices();
    std::vector<std::string> updateBtSps;
    bool affordable() const;
    static constexpr eng::Color kPriceInk{0.35f, 0.22f, 0.15f, 1};
    static constexpr eng::Color kShortRed{0.86f, 0.2f, 0.18f, 1};

  protected:
    eng::GameObject* xpBox() const;
    eng::GameObject* lockBox() const;
};
