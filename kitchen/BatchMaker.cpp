/*
 * Adds lock, upgrade level and tutorial hint to Maker, using the row for the object's class name.
 * UpgradeItself reads the preferences and sets islocked, which MakingStart checks before it lets a
 * batch begin.
 */
#include "kitchen/BatchMaker.h"

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "kitchen/BatchMakerRow.h"
#include "kitchen/KitchenTutorial.h"
#include "kitchen/LevelPicture.h"
#include "progress/Preferences.h"

void BatchMaker::fields(eng::FieldIO& io) {
    Maker::fields(io);
    // The same member is listed under a name that depends on the class, so scene data must use the
    // row's name.
    if (const BatchMakerRow* r = row()) io(r->picturesField, makerSps);
}

const BatchMakerRow* BatchMaker::row() const {
    return findBatchMakerRow(typeName());
}

void BatchMaker::MakingStart() {
    if (islocked) return;
    Maker::MakingStart();
}

void BatchMaker::UpgradeItself() {
    const BatchMakerRow* r = row();
    if (!r) return;
    if (Preferences::getInt(r->lockKey) != 1) {
        islocked = true;
        showChild(kLockedChild, true);
        return;
    }
    islocked = false;
    showChild(kLockedChild, false);
    int level = Preferences::getInt(r->upgradeKey);
    // Level 1 gives two copies in 5 seconds; a level outside the table keeps the current values.
    if (const BatchTiming* t = batchTimingAt(level)) {
        CopyToMake = t->copies;
        MakingTime = t->seconds;
    }
    // The hint key is read when the delay ends, not here.
    if (level == 0) eng::after(this, kHintDelay, [this] { TutPlay(); });
    const std::string* look = levelPicture(makerSps, level);
    auto* picture = gameObject()->get<eng::SpriteRenderer>();
    if (look && picture) picture->sprite = *look;
}

void BatchMaker::TutPlay() {
    const BatchMakerRow* r = row();
    if (r && Preferences::getInt(r->hintKey) == 0) kitchenTutorial::offThenPlay(r->hintId);
}
