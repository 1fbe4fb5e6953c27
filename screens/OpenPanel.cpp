#include "screens/OpenPanel.h"

#include "engine/Engine.h"
#include "engine/TapGuard.h"

namespace {
uint64_t openings = 0;
}

void OpenPanel::opened() { openedAs_ = ++openings; }

void OpenPanel::closing() { openedAs_ = 0; }

OpenPanel* OpenPanel::topmost() {
    OpenPanel* top = nullptr;
    for (OpenPanel* p : eng::world().findAll<OpenPanel>())
        if (p->isActiveAndEnabled() && p->openedAs_ && (!top || p->openedAs_ > top->openedAs_))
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
