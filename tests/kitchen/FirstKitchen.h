#pragma once
// The first kitchen opened for a player who has unlocked everything and finished the tutorials.
#include <initializer_list>
#include <utility>

#include "tests/kitchen/KitchenSteps.h"

namespace kitchentest {

class FirstKitchen : public KitchenPlay {
  protected:
    // Plus these store keys, set after the unlock pass.
    void openWith(std::initializer_list<std::pair<const char*, int>> keys) {
        open("FoodTruck", 2, [keys] {
            finishTutorials();
            unlockUpTo(1, 40);
            setKeys(keys);
        });
        pastTargetPanel();
    }
};

}  // namespace kitchentest
