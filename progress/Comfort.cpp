/*
 * Reads the comfort switches from Preferences on each call, and shapes text scale, easing and
 * particle bursts by them.
 */
#include "progress/Comfort.h"

#include "engine/Engine.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"

namespace comfort {

bool largeText() {
    return Preferences::textSize() != 0;
}
bool relaxed() {
    return Preferences::relaxedMode() != 0;
}
bool calmMotion() {
    return Preferences::calmMotion() != 0;
}

void apply() {
    eng::engine().setUiTextScale([] { return largeText() ? kLargeTextScale : 1.0f; });
}

void followSystemMotion(bool systemReducesMotion) {
    // hasKey tells an unset switch from a stored 0, so a player who turned calm motion off keeps
    // it off.
    if (systemReducesMotion && !eng::engine().store().hasKey("calmMotion"))
        Preferences::set_calmMotion(1);
}

eng::Ease pop(eng::Ease lively) {
    if (!calmMotion()) return lively;
    return lively == eng::Ease::OutBounce || lively == eng::Ease::OutBack ? eng::Ease::OutQuad
                                                                          : lively;
}

void burst(eng::ParticleBurst* burst) {
    if (burst && !calmMotion()) burst->play();
}

}  // namespace comfort
