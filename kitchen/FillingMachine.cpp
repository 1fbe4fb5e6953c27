/*
 * Fills the cup under a machine without a tap. MakingStart blocks the cup, shows the effect and
 * grows the drink over MakingTime; MakingDone then makes the cup tappable and hides the effect.
 * The row decides whether the machine reads its own lock and fill time, and pictureLevel_, read
 * once in Start, picks the pictures and the effect.
 */
#include "kitchen/FillingMachine.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/FillingMachineRow.h"
#include "kitchen/LevelPicture.h"
#include "kitchen/ReadyToServe.h"
#include "progress/Preferences.h"

void FillingMachine::fields(eng::FieldIO& io) {
    Maker::fields(io);
    io("upgradeCoffeeSps", upgradeCoffeeSps)("upgradeCupSps", upgradeCupSps);
}

const FillingMachineRow* FillingMachine::row() const {
    return findFillingMachineRow(typeName());
}

eng::GameObject* FillingMachine::cup() const {
    ReadyToServe* c = readyToServe.alive();
    return c ? c->gameObject() : nullptr;
}

// The drink is child 0 by layout, so reordering the cup's children would make another object grow.
eng::GameObject* FillingMachine::drink() const {
    eng::GameObject* c = cup();
    return c ? c->child(0) : nullptr;
}

void FillingMachine::Start() {
    const FillingMachineRow* r = row();
    if (!r) return;
    // Read first, because showEffect below already needs it to find the right child.
    pictureLevel_ = Preferences::getInt(r->pictureLevelKey);
    // Just one path schedules the first fill here: a machine with ownLockAndTime gets its timer
    // from UpgradeItself instead.
    if (r->ownLockAndTime)
        Maker::Start();
    else
        eng::after(this, kFirstFillDelay, [this] { MakingStart(); });
    showEffect(false);
    if (eng::GameObject* d = drink()) d->localScale = {0, 0, 0};
}

void FillingMachine::UpgradeItself() {
    const FillingMachineRow* r = row();
    if (!r || !r->ownLockAndTime) return;
    if (Preferences::getInt(r->lockKey) != 1) {
        gameObject()->setActive(false);
        return;
    }
    // An upgrade level without a timing keeps the MakingTime already set.
    if (const MachineTiming* t = machineTimingAt(Preferences::getInt(r->upgradeKey)))
        MakingTime = t->fillSeconds;
    eng::after(this, kFirstFillDelay, [this] { MakingStart(); });
}

void FillingMachine::MakingStart() {
    ReadyToServe* c = readyToServe.alive();
    if (!c) return;
    showEffect(true);
    eng::GameObject* d = drink();
    if (const std::string* look = levelPicture(upgradeCoffeeSps, pictureLevel_)) {
        if (auto* picture = d ? d->get<eng::SpriteRenderer>() : nullptr) picture->sprite = *look;
    }
    if (const std::string* look = levelPicture(upgradeCupSps, pictureLevel_)) {
        if (auto* picture = c->gameObject()->get<eng::SpriteRenderer>()) picture->sprite = *look;
    }
    // A cup that is still filling must not be served, so both kinds of input are off until
    // MakingDone allows the tap again.
    c->IsClickAble = false;
    c->IsDragAble = false;
    if (auto* sound = gameObject()->get<eng::AudioSource>()) sound->play();
    // With no drink to grow, a plain timer of the same length ends the fill.
    if (!d) {
        eng::after(this, MakingTime, [this] { MakingDone(); });
        return;
    }
    // A start while filling begins the growth again.
    eng::tweens().kill(d);
    d->localScale = {0, 0, 0};
    eng::tweens().scale(d, {1, 1, 1}, MakingTime).onComplete([this] { MakingDone(); });
}

void FillingMachine::MakingDone() {
    if (ReadyToServe* c = readyToServe.alive()) c->IsClickAble = true;
    showEffect(false);
}

void FillingMachine::showEffect(bool on) const {
    const FillingMachineRow* r = row();
    eng::GameObject* c = cup();
    if (!r || !c) return;
    // For T2IceCreamMaker, picture level 1 picks child 2, while level 3 is past the array and gets
    // -1, so no effect is shown. CoffeeMaker at level 3 falls back to child 1.
    int index = pictureLevel_ >= 0 && pictureLevel_ < static_cast<int>(r->effectChild.size())
                    ? r->effectChild[static_cast<size_t>(pictureLevel_)]
                    : r->effectChildOtherLevels;
    if (index < 0) return;
    if (eng::GameObject* effect = c->child(static_cast<size_t>(index))) effect->setActive(on);
}
