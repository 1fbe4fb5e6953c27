/*
 * Declares the stove's scene settings, its running state and the steps that move an item from raw
 * to burnt. A stove kind can override the stage methods, while the ring, sound and effect helpers
 * stay private.
 */
#pragma once
// A stove: cooks the item laid on it over cookingTime, then burns it over burningTime.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class Stove_Manager;
struct StoveRow;

class Stove : public eng::Component {
    ENG_COMPONENT(Stove, eng::Component)
  public:
    eng::Ref<Stove_Manager> stove_Manager;
    // Starting values; TimersUpdates replaces them at levels 0 to 2.
    float cookingTime = 7;
    float burningTime = 9;
    eng::Ref<eng::GameObject> TimerObj;
    std::string CookTimerSp;
    std::string BurnTimerSp;
    // Set by Place_On_Stove and cleared by Stove_Reset, not when cooking or burning ends.
    bool Stove_is_Busy = false;
    eng::Ref<eng::GameObject> Item_On_Stove;
    eng::Vec2 Place_Position;
    bool islocked = false;
    std::string lockSp;
    // The lowest upgrade level at which this stove opens.
    int stovenumber = 0;
    float jumpPower = 1.5f;

    static constexpr float kLandingSeconds = 0.2f;
    static constexpr int kFoodOnFireCap = 90;

    void fields(eng::FieldIO& io) override;

    void Start() override;
    virtual void Place_On_Stove(eng::GameObject* obj);
    virtual void CookingDone();
    virtual void BurningDone();
    virtual void Stove_Reset();
    virtual void UpgradeItself();
    void TimersUpdates(int upgradeLevel);

    // Whether this stove is of the kind that cooks obj.
    bool Cooks(const eng::GameObject* obj) const;

  protected:
    const StoveRow* row() const;

  private:
    // Calls done once the seconds have passed, unless Stove_Reset comes first.
    void RunRing(const std::string& sprite, float seconds, void (Stove::*done)());
    void ShowRing(bool on) const;
    void PlaySound(bool on) const;
    void ShowEffect(bool on) const;
};
