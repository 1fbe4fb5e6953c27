/*
 * Shows and hides blocking layers, keeps their panels' place among the open ones in step, and runs
 * the scale tweens.
 */
#include "screens/ModalLayer.h"

#include "engine/Engine.h"
#include "progress/Comfort.h"
#include "screens/OpenPanel.h"

namespace screens {

void showLayerOf(eng::GameObject* panel, bool on) {
    eng::GameObject* layer = panel ? panel->parent() : nullptr;
    if (!layer) return;
    layer->setActive(on);
    // Called explicitly because a panel reopened while shrinking is still active, so activating
    // its layer would not trigger OnEnable.
    if (OpenPanel* open = on ? panel->get<OpenPanel>() : nullptr) open->opened();
}

void closingPanel(eng::GameObject* panel) {
    if (OpenPanel* open = panel ? panel->get<OpenPanel>() : nullptr) open->closing();
}

void popTo(eng::GameObject* obj, eng::Vec3 to, float seconds, bool bounce,
           std::function<void()> done) {
    if (!obj) return;
    eng::tweens().kill(obj);
    eng::Tween& t = eng::tweens().scale(obj, to, seconds);
    // Only the bouncing ease passes through comfort::pop; a plain one stays linear.
    t.setEase(bounce ? comfort::pop(eng::Ease::OutBounce) : eng::Ease::Linear);
    if (done) t.onComplete(std::move(done));
}

}  // namespace screens
