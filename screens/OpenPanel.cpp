#include "screens/OpenPanel.h"

#include "engine/Engine.h"
#include "engine/TapGuard.h"

void OpenPanel::opened() {
    openedFrame_ = eng::engine().clock().frameCount;
}

void OpenPanel::closing() {
    openedFrame_ = -1;
}

OpenPanel* OpenPanel::topmost() {
    // The scene's order is its drawing order: of two opened together, the later one lies on top.
    OpenPanel* top = nullptr;
    for (OpenPanel* p : eng::world().findAll<OpenPanel>())
        if (p->isActiveAndEnabled() && p->openedFrame_ >= 0 &&
            (!top || p->openedFrame_ >= top->openedFrame_))
            top = p;
    return top;
}

bool OpenPanel::backClosesTopmost() {
    eng::Input& input = eng::engine().input();
    if (!input.backPressedThisFrame()) return false;
    OpenPanel* top = topmost();
    if (!top) return false;
    input.takeBack();
    // A panel that has just opened unasked holds off the key with its taps: a press meant for
    // the kitchen under it must not answer it.
    if (eng::TapGuard::holdsOff(top->gameObject())) return true;
    // The answer may close the panel and with it this component: copy it out first.
    if (std::function<void()> answer = top->onBack) answer();
    return true;
}
