/*
 * Turns the coins held by Target into what the player sees while a level runs: the bar's fill, the
 * places and pictures of the three stars, and a coin counter that climbs to its value. Start takes
 * the level number and the experience baseline, and Update then reads Target afresh each frame, so
 * nothing here changes the score. The shown count is separate from the real one and never runs
 * ahead of it. Without a live Target, Update does nothing.
 */
#include "level/HudGuide.h"

#include <algorithm>

#include "catalogue/Restaurants.h"
#include "engine/Engine.h"
#include "engine/Saturating.h"
#include "engine/Tween.h"
#include "level/Target.h"
#include "progress/Comfort.h"
#include "progress/Preferences.h"
#include "screens/FeedbackPop.h"
#include "screens/UpdateUIManager.h"

void HudGuide::fields(eng::FieldIO& io) {
    io("target", target)("levelText", levelText)("barFill", barFill)("barWidth", barWidth)(
        "levelCoinsText", levelCoinsText);
}

// The same 0, 20 and 40 steps are in LevelComplete::starsFor, so change both together: a target of
// 100 puts the marks at 100, 120 and 140.
std::array<int, 3> HudGuide::starCoins(int target, bool firstRestaurant, int level) {
    if (firstRestaurant && level <= 3) return {target, target, target};
    return {target, target + 20, target + 40};
}

void HudGuide::Start() {
    level_ = UpdateUIManager::CurrentLevelNumber;
    const catalogue::Restaurant* here =
        catalogue::restaurantOfKitchen(eng::world().activeSceneName());
    // A scene that is no restaurant's kitchen counts as the first restaurant.
    first_ = !here || here->index == 0;
    if (eng::Text* t = levelText.alive()) t->text = "Level " + std::to_string(level_);
    // Experience from earlier levels is the baseline, so it sets off no celebration.
    xpLevel_ = Preferences::totalXP();
}

void HudGuide::presentCoins() {
    const Target* t = target.alive();
    if (!t) return;
    if (t->coinsGot <= shownCoins_) {
        shownCoins_ = countingTo_ = t->coinsGot;
        counted_ = 0;
    } else if (eng::Text* c = coinsText.alive()) {
        // The old value is written again on a gain, so the pill does not jump ahead of the count.
        c->text = std::to_string(shownCoins_) + "/" + std::to_string(t->targetCoins);
    }
}

void HudGuide::countCoins(const Target& t, float dt) {
    if (t.coinsGot <= shownCoins_) {
        shownCoins_ = countingTo_ = t.coinsGot;  // a penalty shows at once
        counted_ = 0;
        return;
    }
    // Each new value is reached in about half a second from wherever the count stands.
    if (t.coinsGot != countingTo_) {
        countingTo_ = t.coinsGot;
        const long long gap = static_cast<long long>(t.coinsGot) - shownCoins_;  // may exceed int
        rate_ = std::max(static_cast<float>(gap) / kCountUpSeconds, 1.0f);
    }
    // From 10 to 40 coins the rate is 60 a second: a frame of 0.016 s gathers 0.96 and shows
    // nothing new, the next reaches 1.92, shows 11 and carries 0.92.
    counted_ += rate_ * dt;
    const int step = static_cast<int>(std::min(counted_, 2.0e9f));  // a long frame stays in range
    counted_ -= static_cast<float>(step);
    shownCoins_ = std::min(t.coinsGot, eng::addSaturated(shownCoins_, step));
    if (eng::Text* c = coinsText.alive())
        c->text = std::to_string(shownCoins_) + "/" + std::to_string(t.targetCoins);
}

void HudGuide::celebrateLevelUp() {
    eng::GameObject* star = xpStar.alive();
    if (!star) return;
    feedback::pop(star, {1.4f, -0.75f, 0}, "Level up!", feedback::kPerfect, 0.3f);
    auto& tw = eng::tweens();
    // A second level-up during the pop must start from the resting size, not from a half-grown
    // star.
    tw.kill(star);
    star->localScale = {1, 1, 1};
    if (!comfort::calmMotion())
        tw.sequence(star)
            .append(tw.scale(star, {1.5f, 1.5f, 1}, 0.15f))
            .append(tw.scale(star, {1, 1, 1}, 0.35f).setEase(eng::Ease::OutBounce));
    if (eng::AudioSource* s = levelUpSound.alive()) s->play();
}

void HudGuide::Update(float dt) {
    const Target* t = target.alive();
    if (!t) return;
    const auto marks = starCoins(t->targetCoins, first_, level_);
    // At least 1, so a target not yet set cannot divide by zero.
    const float full = static_cast<float>(std::max(marks[2], 1));
    if (eng::Image* fill = barFill.alive())
        fill->fillAmount = std::clamp(static_cast<float>(t->coinsGot) / full, 0.0f, 1.0f);
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::GameObject* star = stars[i].alive();
        if (!star) continue;
        // Marks that fall together stand side by side, so each star stays visible.
        const float spread = marks[0] == marks[2] ? (static_cast<float>(i) - 1) * 0.22f : 0;
        // x is measured from the bar's middle: with target 100 and width 2 the first star sits at
        // 2 * (100/140 - 0.5), about 0.43, and the last at 1.
        star->localPosition.x = barWidth * (static_cast<float>(marks[i]) / full - 0.5f) + spread;
        if (auto* look = star->get<eng::Image>())
            look->sprite = t->coinsGot >= marks[i] && t->targetCoins > 0 ? "star_on" : "star_off";
    }
    if (eng::Text* c = levelCoinsText.alive()) c->text = std::to_string(t->coinsGot);
    countCoins(*t, dt);
    if (Preferences::totalXP() > xpLevel_) celebrateLevelUp();
    xpLevel_ = Preferences::totalXP();
}
