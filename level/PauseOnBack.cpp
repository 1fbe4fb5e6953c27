/*
 * Takes the pause panel's own active flag as the paused state, so no second flag can disagree with
 * it.
 */
#include "level/PauseOnBack.h"

#include "engine/Engine.h"
#include "level/OtherUI.h"

void PauseOnBack::Update(float) {
    if (!eng::engine().input().backPressedThisFrame()) return;
    OtherUI* ui = otherUI.alive();
    if (!ui) return;
    eng::GameObject* panel = ui->pausePannel.alive();
    if (panel && panel->activeSelf())
        ui->ResumeGame();
    else
        ui->PauseGame();
}
