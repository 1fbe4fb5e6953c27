/*
 * Finds stoves, plates and the food on them by their names under Kitchen/, and builds the
 * cook-and-hand-on move from the scene fixture's taps and time steps.
 */
#include "tests/kitchen/KitchenSteps.h"

#include "kitchen/CookingItem.h"
#include "kitchen/Plate.h"
#include "kitchen/Stove.h"

namespace kitchentest {

Stove* KitchenPlay::stove(const std::string& name) const {
    return comp<Stove>("Kitchen/" + name);
}

Plate* KitchenPlay::plate(const std::string& name) const {
    return comp<Plate>("Kitchen/" + name);
}

CookingItem* KitchenPlay::onStove(const std::string& name) const {
    Stove* s = stove(name);
    eng::GameObject* item = s ? s->Item_On_Stove.get() : nullptr;
    return item ? item->get<CookingItem>() : nullptr;
}

void KitchenPlay::cookAndTap(const std::string& dispenser, const std::string& stoveName) {
    tap("Kitchen/" + dispenser);
    CookingItem* item = onStove(stoveName);
    ASSERT_NE(item, nullptr) << dispenser << " did not reach " << stoveName;
    // The extra 0.1 s is six frames, so rounding in the frame clock cannot leave the item just
    // short of cooked.
    step(stove(stoveName)->cookingTime + 0.1f);
    ASSERT_TRUE(item->isCooked);
    tap(item->gameObject());
}

}  // namespace kitchentest
