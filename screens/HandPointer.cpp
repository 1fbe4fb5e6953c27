/*
 * Bobs the picture with two endless yoyo tweens, a dip and a slight shrink, which share tapTime to
 * stay in step.
 */
#include "screens/HandPointer.h"

#include "engine/Engine.h"

void HandPointer::PlayTap() {
    // Clears the tweens of an earlier call and restores the resting pose, so repeated calls don't
    // stack.
    StopTap();
    eng::GameObject* picture = hand.alive();
    if (!picture) return;
    tapping_ = true;
    eng::tweens()
        .localMove(picture, {0, -tapDepth, 0}, tapTime)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
    eng::tweens()
        .scale(picture, {0.9f, 0.9f, 1}, tapTime)
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}

void HandPointer::StopTap() {
    tapping_ = false;
    eng::GameObject* picture = hand.alive();
    if (!picture) return;
    eng::tweens().kill(picture);
    picture->localPosition = {};
    picture->localScale = {1, 1, 1};
}
