/*
 * Runs a tray from which desserts are served one by one in list order. UpgradeItself dresses or
 * hides the tray, then each desertServe moves the tap on to the next dessert. When the count runs
 * out, MakingStart runs the ring, and MakingDone shows the whole tray again and resets both
 * DessertsCounter and servingIndex.
 */
#include "kitchen/DessertMaker.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/Desserts.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/LevelPicture.h"
#include "progress/Preferences.h"

void DessertMaker::fields(eng::FieldIO& io) {
    Maker::fields(io);
    io("desserts", desserts)("DessertsCounter", DessertsCounter)("Cake1Sps", Cake1Sps)(
        "Cake2Sps", Cake2Sps)("Cake3Sps", Cake3Sps)("servingIndex", servingIndex);
}

// Null covers an index off either end as well as a destroyed dessert, so callers may step past the
// last one.
Desserts* DessertMaker::dessertAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= desserts.size()) return nullptr;
    return desserts[static_cast<size_t>(index)].alive();
}

void DessertMaker::setClickable(int index, bool on) const {
    if (Desserts* d = dessertAt(index)) d->IsClickAble = on;
}

void DessertMaker::UpgradeItself() {
    if (Preferences::cakeLock() != 1) {
        for (auto& d : desserts)
            if (Desserts* dessert = d.alive()) dessert->gameObject()->setActive(false);
    } else {
        int level = Preferences::cakeupdate();
        const std::vector<std::string>* lists[] = {&Cake1Sps, &Cake2Sps, &Cake3Sps};
        // A level outside 0 to 2 has no picture list, so the desserts then stay as the scene set
        // them.
        if (level >= 0 && level < 3) {
            for (size_t i = 0; i < desserts.size(); ++i) {
                Desserts* dessert = desserts[i].alive();
                if (!dessert) continue;
                const std::string* look = levelPicture(*lists[level], static_cast<int>(i));
                auto* picture = dessert->gameObject()->get<eng::SpriteRenderer>();
                if (look && picture) picture->sprite = *look;
                dessert->gameObject()->setActive(true);
                dessert->IsClickAble = false;
            }
            if (level == 0) eng::after(this, kHintDelay, [this] { DessertTutPlay(); });
        }
    }
    setClickable(0, true);
}

void DessertMaker::DessertTutPlay() {
    if (Preferences::cakeTut() == 0) kitchenTutorial::offThenPlay("T1_E1");
}

void DessertMaker::desertServe() {
    // With seven desserts, the seventh serve brings the counter to 0 and servingIndex to 7. Index
    // 7 is off the list, so setClickable does nothing and no dessert can be tapped until the
    // refill.
    DessertsCounter -= 1;
    if (DessertsCounter <= 0) MakingStart();
    setClickable(servingIndex, false);
    servingIndex += 1;
    setClickable(servingIndex, true);
}

void DessertMaker::MakingStart() {
    RunRing(MakingTime, &Maker::MakingDone);
}

void DessertMaker::MakingDone() {
    for (auto& d : desserts)
        if (Desserts* dessert = d.alive()) dessert->gameObject()->setActive(true);
    DessertsCounter = static_cast<int>(desserts.size());
    ResetRing();
    servingIndex = 0;
    setClickable(0, true);
}
