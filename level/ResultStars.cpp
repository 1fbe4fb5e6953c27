/*
 * Lights the result's stars one after another. Start reads the bar's fill once and schedules a
 * delayed Light for each star reached, so the fill must be final before Start runs.
 */
#include "level/ResultStars.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "progress/Comfort.h"

namespace {
// A fill set to a threshold must count as reaching it.
constexpr float kFillSlack = 0.001f;
constexpr float kPopUp = 0.12f;
constexpr float kPopDown = 0.18f;
}  // namespace

void ResultStars::fields(eng::FieldIO& io) {
    io("starBarFill", starBarFill)("thresholds", thresholds)("starOnSp", starOnSp)(
        "firstStarDelay", firstStarDelay)("starInterval", starInterval)("popScale", popScale);
}

void ResultStars::Start() {
    eng::Image* fill = starBarFill.get();
    const float amount = fill ? fill->fillAmount : 0;
    for (size_t i = 0; i < thresholds.size() && i < gameObject()->childCount(); ++i) {
        // Thresholds must rise, as the first one missed ends the loop. With the defaults, a fill
        // of 0.65 lights star 0 after 0.9 s and star 1 after 1.25 s.
        if (amount + kFillSlack < thresholds[i]) break;
        eng::after(this, firstStarDelay + starInterval * static_cast<float>(i),
                   [this, i] { Light(i); });
    }
}

void ResultStars::Light(size_t index) {
    eng::GameObject* star = gameObject()->child(index);
    if (!star) return;
    if (auto* image = star->get<eng::Image>()) image->sprite = starOnSp;
    // The pop returns to this scale, so a star not sized 1 keeps its size.
    const eng::Vec3 rest = star->localScale;
    // Calmly, the star simply lights.
    if (!comfort::calmMotion()) {
        auto& pop = eng::tweens().sequence(star);
        pop.append(eng::tweens()
                       .scale(star, {rest.x * popScale, rest.y * popScale, rest.z}, kPopUp)
                       .setEase(eng::Ease::OutQuad))
            .append(eng::tweens().scale(star, rest, kPopDown).setEase(eng::Ease::OutBack));
    }
    if (auto* sound = gameObject()->get<eng::AudioSource>()) sound->play();
}
