/*
 * Enables the picture each frame when at least one listed panel is active in the hierarchy; empty
 * references count as hidden.
 */
#include "level/PanelBackdrop.h"

#include "engine/Graphics.h"

void PanelBackdrop::Update(float) {
    bool shown = false;
    for (const auto& panel : panels)
        if (eng::GameObject* p = panel.get()) shown = shown || p->activeInHierarchy();
    if (auto* picture = gameObject()->get<eng::Graphic>()) picture->setEnabled(shown);
}
