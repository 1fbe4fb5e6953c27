#pragma once
// Panels and prompts that open over a screen, and the back key among them. Each carries an
// OpenPanel: while it is shown it stands on the screen's stack of open panels, the newest on top
// (of two opened in the same frame, the one drawn over the other), and the back key closes the
// topmost one before the screen does anything of its own, the way a phone's back key behaves
// everywhere. Only with no panel open does the key reach the screen: the quit prompt on the main
// screen, the rate-us prompt after it, the pause in a kitchen.
#include <functional>

#include "engine/Component.h"

class OpenPanel : public eng::Component {
    ENG_COMPONENT(OpenPanel, eng::Component)
  public:
    // What the back key does while this panel is the topmost: its close, "No", "Later", "Stay".
    // None: the key is spent on the panel and does nothing else (a panel that must be answered).
    std::function<void()> onBack;

    void OnEnable() override { opened(); }
    // On top of the stack: it was shown, or opened again while it was still shrinking away.
    void opened();
    // A panel on its way out (shrinking away) leaves the stack at once, so the next press of the
    // back key is for what lies under it.
    void closing();

    // The topmost open panel of the scene, or none.
    static OpenPanel* topmost();
    // The screen's back-key handler asks this first: when the key was pressed this frame and a
    // panel is open, the topmost one answers it and the key is taken; true then.
    static bool backClosesTopmost();

  private:
    long openedFrame_ = -1;  // the frame it opened in; -1 while closed or closing
};
