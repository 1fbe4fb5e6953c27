#pragma once
// The dessert tray: seven desserts served one at a time in tray order; once the last is gone
// the tray refills after a countdown ring of MakingTime.
#include <string>
#include <vector>

#include "kitchen/Maker.h"

class Desserts;

class DessertMaker : public Maker {
    ENG_COMPONENT(DessertMaker, Maker)
  public:
    std::vector<eng::Ref<Desserts>> desserts;  // in tray order
    int DessertsCounter = 7;                   // desserts left before a refill
    // The picture of dessert i at upgrade level 0, 1, 2 is entry i of these.
    std::vector<std::string> Cake1Sps, Cake2Sps, Cake3Sps;

    static constexpr float kHintDelay = 3.5f;

    void fields(eng::FieldIO& io) override;
    void UpgradeItself() override;
    // The refill: the ring runs, then the tray is full again.
    void MakingStart() override;
    void MakingDone() override;
    // A dessert was served: the next one in tray order becomes the one to tap.
    void desertServe();
    void DessertTutPlay();

  private:
    Desserts* dessertAt(int index) const;
    void setClickable(int index, bool on) const;
    int servingIndex = 0;  // the dessert that can be tapped now
};
