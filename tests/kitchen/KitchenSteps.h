#pragma once
// Kitchen moves shared by the scenario tests: cook an item and hand it on, read what lies where.
#include <string>

#include "tests/kitchen/KitchenTestKit.h"

class Stove;
class Plate;
class CookingItem;

namespace kitchentest {

class KitchenPlay : public KitchenScene {
  protected:
    Stove* stove(const std::string& name) const;
    Plate* plate(const std::string& name) const;
    // The item lying on that stove, or null.
    CookingItem* onStove(const std::string& name) const;
    // Taps a raw-item dispenser, lets the item cook on its stove for the stove's cooking time
    // and taps it once it is cooked.
    void cookAndTap(const std::string& dispenser, const std::string& stoveName);
};

}  // namespace kitchentest
