#pragma once
// An ingredient that cooks on a stove: raw -> cooking -> cooked -> burnt.
#include <string>
#include <vector>

#include "kitchen/Item.h"

class Stove;
class Steamer;
struct CookingItemRow;

class CookingItem : public Item {
    ENG_COMPONENT(CookingItem, Item)
  public:
    bool isCooked = false;
    bool isBurned = false;
    bool isCooking = false;
    std::string uncookSprite;
    std::string cookedSprite;
    std::string burnSprite;
    std::string plateSp;
    eng::Ref<Stove> StoveType;
    eng::Ref<Steamer> steamer;
    std::vector<std::string> uncooksps;
    std::vector<std::string> cookedsps;
    std::vector<std::string> burnsps;

    static constexpr float kHintDelaySeconds = 3.5f;

    void fields(eng::FieldIO& io) override;

    void OnPointerUp(const eng::PointerEvent& e) override;
    void Start() override;
    void UpgradeItself() override;
    virtual void freeStove();
    virtual void freeSteamer();
    // What the dustbin does with a burnt item: free its stove, then remove it.
    void OnServingAction();

  protected:
    const CookingItemRow* row() const;
    int upgradeLevel() const;
    // The delayed hint of a freshly unlocked dispenser.
    void TutPlay();
};
