/*
 * Turns a restaurant's stored highest unlocked level into the state of its level-select screen.
 * Awake runs the unlock pass first, which opens lock keys, may enable the upgrades button and
 * scrolls the list, and then paints the level buttons. Both steps read the level afresh from the
 * catalogue through row(), so they share no cached copy. Bad stored values are clamped separately
 * for the scroll positions and for the buttons, because the two lists may differ in length.
 */
#include "screens/LevelSelectManager.h"

#include <algorithm>

#include "ads/BriskoAds.h"
#include "catalogue/Restaurants.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "screens/LevelUnlocks.h"

namespace {

enum ButtonPart : size_t { kNumber = 0, kStars = 1, kLock = 2 };

constexpr eng::Color kOpenTint{0.85f, 0.7f, 0.55f, 1};
constexpr eng::Color kLockedTint{0.55f, 0.55f, 0.55f, 1};
constexpr eng::Color kHighlightTint{0.45f, 0.8f, 0.35f, 1};

void setPressable(eng::GameObject* o, bool on) {
    if (auto* b = o->get<eng::Button>()) b->interactable = on;
}
void showPart(eng::GameObject* button, ButtonPart part, bool on) {
    if (eng::GameObject* p = button->child(part)) p->setActive(on);
}

}  // namespace

void LevelSelectManager::fields(eng::FieldIO& io) {
    io("LevelBtsParent", LevelBtsParent)("CommingSoonBoard", CommingSoonBoard)(
        "upgradesBt", upgradesBt)("T1ScrollPoses", T1ScrollPoses)("HighlightSp", HighlightSp)(
        "T1ScrollingObj", T1ScrollingObj)("OpenSp", OpenSp)("LockedSp", LockedSp);
}

// A button can be painted locked, then open, then highlighted within one pass, so both outcomes
// set sprite and colour together and nothing of the earlier look stays behind.
void LevelSelectManager::showPicture(eng::GameObject* button, const std::string& picture) const {
    auto* im = button->get<eng::Image>();
    if (!im || picture.empty()) return;
    if (eng::engine().resources().pictureExists(picture)) {
        im->sprite = picture;
        im->color = {};
        return;
    }
    im->sprite.clear();
    im->color = standInTint(picture);
}

// Roles are told apart by comparing picture names, with the highlight tested first: if two roles
// shared one name, the highlight tint would win. Any name that matches neither counts as open.
eng::Color LevelSelectManager::standInTint(const std::string& picture) const {
    if (picture == HighlightSp) return kHighlightTint;
    if (picture == LockedSp) return kLockedTint;
    return kOpenTint;
}

void LevelSelectManager::Awake() {
    unlockPass();
    Level_LocksChk();
    eng::after(this, kBannerHideDelay, [] { BriskoAds::Hide_Banner(); });
}

// An override of restaurant() must return a table number the catalogue knows, since the result is
// dereferenced directly.
const catalogue::Restaurant& LevelSelectManager::row() const {
    return *catalogue::restaurantByTable(restaurant());
}

int LevelSelectManager::highestUnlocked() const {
    return catalogue::highestUnlocked(row());
}

void LevelSelectManager::unlockPass() {
    LevelUnlocks::Run(restaurant());
    // An upgradesAfter of 0 means this restaurant has no such step. The comparison is strict: with
    // upgradesAfter 3, the button wakes once level 4 is unlocked, not at 3.
    if (row().upgradesAfter > 0 && highestUnlocked() > row().upgradesAfter)
        if (eng::GameObject* bt = upgradesBt.alive()) {
            setPressable(bt, true);
            if (auto* im = bt->get<eng::Image>()) im->color.a = 1;
        }
    ScrollRectSetting();
}

void LevelSelectManager::ScrollRectSetting() {
    eng::GameObject* content = T1ScrollingObj.alive();
    if (!content || T1ScrollPoses.empty()) return;
    // A stored level past the list (or below 1) scrolls to the nearest end instead of reading
    // outside it.
    int last = static_cast<int>(T1ScrollPoses.size()) - 1;
    // With five positions, a stored 0 gives -1 and is clamped to entry 0, while a stored 9 gives 8
    // and is clamped to entry 4.
    int i = std::clamp(highestUnlocked() - 1, 0, last);
    content->localPosition = {T1ScrollPoses[static_cast<size_t>(i)], 0, 0};
}

void LevelSelectManager::Level_LocksChk() {
    eng::GameObject* parent = LevelBtsParent.alive();
    // At least one button is needed below: with a count of 0 the clamp's upper bound would lie
    // under its lower bound of 1, which std::clamp does not allow.
    if (!parent || parent->childCount() == 0) return;
    const int count = static_cast<int>(parent->childCount());
    // Every button is first put in the locked state, so the second loop only has to undo that for
    // the levels reached.
    for (int i = 0; i < count; ++i) {
        eng::GameObject* bt = parent->child(static_cast<size_t>(i));
        if (eng::GameObject* number = bt->child(kNumber))
            if (auto* t = number->get<eng::Text>()) t->text = std::to_string(i + 1);
        showPart(bt, kLock, true);
        showPart(bt, kStars, true);
        setPressable(bt, false);
        showPicture(bt, LockedSp);
    }
    // Level 1 is always playable, and a stored level past the last button opens them all and
    // marks the last, rather than leaving the player with nothing to press.
    const int open = std::clamp(highestUnlocked(), 1, count);
    // With ten buttons and a stored level of 4, indexes 0 to 3 open here and index 3 gets the
    // highlight afterwards.
    for (int i = 0; i < open; ++i) {
        eng::GameObject* bt = parent->child(static_cast<size_t>(i));
        showPart(bt, kLock, false);
        setPressable(bt, true);
        showPart(bt, kStars, true);
        showPicture(bt, OpenSp);
        int rating = catalogue::rating(row(), i + 1);
        eng::GameObject* stars = bt->child(kStars);
        eng::GameObject* fillObj = stars ? stars->child(0) : nullptr;
        // Only 1 to 3 have an entry in kStarFills: a rating of 2 reads entry 1, a fill of 0.65.
        // For any other rating the fill is left as the scene set it and the badge is hidden.
        const bool rated = rating >= 1 && rating <= 3;
        if (auto* fill = fillObj ? fillObj->get<eng::Image>() : nullptr; fill && rated)
            fill->fillAmount = kStarFills[rating - 1];
        if (eng::GameObject* badge = stars ? stars->child(1) : nullptr)
            badge->setActive(rated && Preferences::relaxedStars(row().tableNumber, i + 1));
    }
    // Must follow the loop, which gives this same button the plain open picture.
    showPicture(parent->child(static_cast<size_t>(open - 1)), HighlightSp);
}
