#pragma once
// A machine with one cup under it that fills on its own: the cup's drink grows from nothing to
// full over MakingTime, then the cup can be served; a served cup comes back and fills again.
// CoffeeMaker, T2IceCreamMaker and T2JuiceMaker are thin classes over this one, which reads
// their keys from FillingMachineRow.
//
// Layout of the cup (readyToServe): its own picture is the cup, its first child the drink, the
// further children the effects shown while filling.
#include <string>
#include <vector>

#include "kitchen/Maker.h"

struct FillingMachineRow;

class FillingMachine : public Maker {
    ENG_COMPONENT(FillingMachine, Maker)
  public:
    std::vector<std::string> upgradeCoffeeSps;  // the drink by picture level
    std::vector<std::string> upgradeCupSps;     // the cup by picture level

    // From the kitchen's start to the first fill.
    static constexpr float kFirstFillDelay = 3.0f;

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void MakingStart() override;
    void MakingDone() override;
    void UpgradeItself() override;

  protected:
    const FillingMachineRow* row() const;

  private:
    eng::GameObject* cup() const;
    eng::GameObject* drink() const;
    void showEffect(bool on) const;
    int pictureLevel_ = 0;
};
