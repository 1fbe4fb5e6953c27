/*
 * Pauses the level on a back press, unless an open panel is there to answer it.
 */
#include "level/PauseOnBack.h"

#include "engine/Engine.h"
#include "level/OtherUI.h"
#include "screens/OpenPanel.h"

void PauseOnBack::Update(float) {
    if (OpenPanel::backClosesTopmost() || !eng::engine().input().backPressedThisFrame()) return;
    if (OtherUI* ui = otherUI.alive()) ui->PauseGame();
}
