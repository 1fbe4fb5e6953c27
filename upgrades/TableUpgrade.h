#pragma once
// An upgrade row whose keys and figures come from its line of the upgrade table (UpgradeRow.h),
// found by its class name; the row classes are this with their own names.
#include "upgrades/Upgrade.h"

namespace catalogue {
struct Item;
}
using UpgradeRow = catalogue::Item;

class TableUpgrade : public Upgrade {
    ENG_COMPONENT(TableUpgrade, Upgrade)
  public:
    // Shown over the upgrade button's place once both upgrades are bought; may be missing.
    eng::Ref<eng::GameObject> maxBadge;
    // The row's level as steps, one pip per upgrade: pipSps[1] once bought, else [0]. Hidden
    // while the row is locked.
    std::vector<eng::Ref<eng::Image>> stepPips;
    std::vector<std::string> pipSps;

    void fields(eng::FieldIO& io) override;

    void MyStart() override;
    void UpdateStatus() override;
    void UpgradeItems() override;
    void clickUpgradeButton() override;
    void LoadImages() override;
    void statusShow() override;

    // Fully upgraded: nothing more to buy.
    bool fullyUpgraded() const { return !islocked && upgradeNumber >= 2; }
    // The figures a new row starts with, before any level sets them.
    void SceneFigures();

    const UpgradeRow* row() const;

  protected:
    // The bun rows' back half, one picture per level; others have none.
    virtual const std::vector<std::string>* backHalfSps() const { return nullptr; }

  private:
    void setFigures(int level);
    void showSteps();
};
