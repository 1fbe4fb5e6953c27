/*
 * Takes a stove from free through cooking, cooked and burnt back to free. Place_On_Stove starts
 * the cooking time, whose end calls CookingDone; that starts the burning time, whose end calls
 * BurningDone, unless a tutorial hint holds the item at cooked. Stove_Reset can end the sequence
 * at any stage and is what frees the stove. RunRing keeps the time for both stages, and the
 * differences between kinds come from the StoveRow found by type name. At upgrade level 0 an item
 * is cooked after 7 seconds and burnt after 16.
 */
#include "kitchen/Stove.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/CookingItem.h"
#include "kitchen/KitchenPicture.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/StoveRow.h"
#include "kitchen/Stove_Manager.h"
#include "progress/Preferences.h"
#include "rewards/AchievmentAndMissionHandler.h"
#include "screens/FeedbackPop.h"

namespace {

// Null both for an empty stove and for an object without a CookingItem, so the timer callbacks can
// run either way.
CookingItem* cookingItemOf(const eng::Ref<eng::GameObject>& ref) {
    eng::GameObject* o = ref.get();
    return o ? o->get<CookingItem>() : nullptr;
}

void setPicture(eng::GameObject* o, const std::string& sprite) {
    kitchenPicture::set(o, sprite);
}

}  // namespace

void Stove::fields(eng::FieldIO& io) {
    io("stove_Manager", stove_Manager)("cookingTime", cookingTime)("burningTime", burningTime)(
        "TimerObj", TimerObj)("CookTimerSp", CookTimerSp)("BurnTimerSp", BurnTimerSp)(
        "Stove_is_Busy", Stove_is_Busy)("Item_On_Stove", Item_On_Stove)(
        "Place_Position", Place_Position)("islocked", islocked)("lockSp", lockSp)(
        "stovenumber", stovenumber)("jumpPower", jumpPower);
}

const StoveRow* Stove::row() const {
    return findStoveRow(typeName());
}

// False for a null object, one without a CookingItem, or a stove class that has no row.
bool Stove::Cooks(const eng::GameObject* obj) const {
    const StoveRow* r = row();
    const auto* item = obj ? obj->get<CookingItem>() : nullptr;
    return r && item && item->isA(r->cooks);
}

void Stove::Start() {
    eng::Vec3 p = gameObject()->position();
    Place_Position = {p.x, p.y};
    UpgradeItself();
    // The landing offset is added once, here, so later calls of UpgradeItself leave Place_Position
    // alone. A T2SteakStove at (2, 1) receives items at (2.05, 0.95).
    if (const StoveRow* r = row()) {
        Place_Position.x += r->landing.x;
        Place_Position.y += r->landing.y;
    }
}

void Stove::UpgradeItself() {
    const StoveRow* r = row();
    if (!r) return;
    int level = Preferences::getInt(r->upgradeKey);
    eng::GameObject* lockChild = gameObject()->child(1);
    // Needs both the lock key at 1 and a high enough level: stove number 1 stays locked at level 0
    // and opens at level 1.
    if (Preferences::getInt(r->lockKey) == 1 && level >= stovenumber) {
        islocked = false;
        if (r->lockChild && lockChild) lockChild->setActive(false);
        TimersUpdates(level);
    } else {
        islocked = true;
        if (r->lockChild) {
            if (lockChild) lockChild->setActive(true);
        } else {
            setPicture(gameObject(), lockSp);
        }
    }
}

void Stove::TimersUpdates(int upgradeLevel) {
    // Levels outside 0 to 2 give null and keep the present times. A stage already running keeps
    // the duration it started with.
    if (const StoveTiming* t = stoveTimingAt(upgradeLevel)) {
        cookingTime = t->cookingTime;
        burningTime = t->burningTime;
    }
}

// The caller must pass a non-null object and have checked that the stove is free, open and of the
// right kind, as Stove_Manager does.
void Stove::Place_On_Stove(eng::GameObject* obj) {
    Item_On_Stove = obj;
    if (auto* item = obj->get<CookingItem>()) {
        item->isCooking = true;
        item->StoveType = this;
        // A raw item accepts no tap or drag; CookingDone gives back the tap.
        item->IsClickAble = item->IsDragAble = item->IsInstantiable = false;
    }
    eng::tweens().jump(obj, {Place_Position.x, Place_Position.y, 0}, jumpPower, 1, kLandingSeconds);
    obj->setParent(gameObject());
    obj->localScale = {1, 1, 1};
    Stove_is_Busy = true;
    if (auto* item = obj->get<CookingItem>()) setPicture(obj, item->uncookSprite);
    RunRing(CookTimerSp, cookingTime, &Stove::CookingDone);
    PlaySound(true);
    ShowEffect(true);
}

void Stove::CookingDone() {
    const StoveRow* r = row();
    bool hintStep = r && Preferences::getInt(r->tutKey) == 1;
    if (hintStep) kitchenTutorial::offThenPlay(r->hintId);
    if (CookingItem* item = cookingItemOf(Item_On_Stove)) {
        item->isCooking = false;
        setPicture(item->gameObject(), item->cookedSprite);
        item->IsClickAble = true;
        item->isCooked = true;
        // Seen and heard: the player may be looking at another station.
        feedback::pop(nullptr, gameObject()->position() + eng::Vec3{0, 0.55f, 0}, "Ready!",
                      feedback::kReady, 0.3f);
        if (Stove_Manager* m = stove_Manager.alive())
            if (auto* cue = m->gameObject()->get<eng::AudioSource>()) cue->play();
    }
    if (hintStep) {
        // The hint waits for the player, so the item must not burn meanwhile.
        if (eng::GameObject* ring = TimerObj.alive()) {
            if (auto* image = ring->get<eng::Image>())
                image->sprite = BurnTimerSp, image->fillAmount = 1;
        }
        ShowRing(false);
        return;
    }
    RunRing(BurnTimerSp, burningTime, &Stove::BurningDone);
}

// Stove_is_Busy stays true, so a burnt item blocks the stove until Stove_Reset. isCooked stays
// true as well, so a test for good food must look at isBurned too.
void Stove::BurningDone() {
    if (CookingItem* item = cookingItemOf(Item_On_Stove)) {
        setPicture(item->gameObject(), item->burnSprite);
        item->isBurned = true;
    }
    ShowRing(false);
    PlaySound(false);
    if (auto* source = gameObject()->get<eng::AudioSource>()) source->playOneShot("burn");
    feedback::pop(nullptr, gameObject()->position() + eng::Vec3{0, 0.55f, 0}, "Burnt!",
                  feedback::kWarning, 0.3f);
    if (Preferences::binTut() == 0) kitchenTutorial::offThenPlay("BinTut");
    // At a count of 89 the burnt item is still reported, at 90 no longer.
    if (auto* goals = AchievmentAndMissionHandler::instance.alive();
        goals && goals->FOOD_ON_FIRE() < kFoodOnFireCap)
        goals->set_FOOD_ON_FIRE(1);
}

void Stove::Stove_Reset() {
    Stove_is_Busy = false;
    // Both possible timekeepers are stopped, the ring's tween and the scheduled call, or an old
    // CookingDone or BurningDone could hit the next item.
    if (eng::GameObject* ring = TimerObj.get()) eng::tweens().kill(ring);
    eng::engine().scheduler().cancelAll(this);
    Item_On_Stove.reset();
    ShowRing(false);
    if (eng::GameObject* ring = TimerObj.get())
        if (auto* image = ring->get<eng::Image>()) image->fillAmount = 1;
    PlaySound(false);
    ShowEffect(false);
}

void Stove::RunRing(const std::string& sprite, float seconds, void (Stove::*done)()) {
    eng::GameObject* ring = TimerObj.alive();
    auto* image = ring ? ring->get<eng::Image>() : nullptr;
    if (!image) {
        // A stove without a ring still keeps time.
        eng::after(this, seconds, [this, done] { (this->*done)(); });
        return;
    }
    image->sprite = sprite;
    // The cooking stage has just emptied the ring. Cooking itself counts on the full ring that
    // Stove_Reset leaves.
    if (sprite == BurnTimerSp) image->fillAmount = 1;
    ShowRing(true);
    // done can point to a virtual method, in which case a derived stove's override runs.
    eng::tweens().fill(image, 0, seconds).onComplete([this, done] { (this->*done)(); });
}

void Stove::ShowRing(bool on) const {
    if (eng::GameObject* ring = TimerObj.get()) ring->setActive(on);
}

void Stove::PlaySound(bool on) const {
    auto* source = gameObject()->get<eng::AudioSource>();
    if (!source) return;
    if (on) {
        source->play();
    } else {
        source->stop();
    }
}

void Stove::ShowEffect(bool on) const {
    // Child 0 is the effect and child 1 the lock picture, so the order of the children matters.
    if (eng::GameObject* effect = gameObject()->child(0)) effect->setActive(on);
}
