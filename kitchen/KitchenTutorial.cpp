#include "kitchen/KitchenTutorial.h"

#include "screens/Tutorial.h"

namespace kitchenTutorial {

void off() {
    if (Tutorial* t = Tutorial::instance.alive()) t->OffTutorial();
}

void offThenPlay(const std::string& id) {
    if (Tutorial* t = Tutorial::instance.alive()) {
        t->OffTutorial();
        t->PlayTutOfIds(id);
    }
}

}  // namespace kitchenTutorial
