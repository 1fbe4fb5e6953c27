#pragma once
// What the desktop window reports to the game. Pointer positions are in viewport pixels:
// output (renderer) pixels measured from the top-left of the letterboxed view, the same space
// as DesktopWindow::viewport()'s size. They may lie outside it, on the bars.

namespace app {

struct WindowListener {
    virtual ~WindowListener() = default;
    virtual void pointerDown(float x, float y) = 0;
    // Only while the pointer is down: a drag.
    virtual void pointerMove(float x, float y) = 0;
    virtual void pointerUp(float x, float y) = 0;
    // A mouse wheel turn with the mouse at x, y; positive notches are towards the user ("down").
    virtual void wheel(float x, float y, float notches) = 0;
    // Escape, or the back button of an Android device.
    virtual void backKey() = 0;
    // F1 to F12 (F11 is kept by the window for fullscreen).
    virtual void functionKey(int n) = 0;
    // False when the window loses the keyboard focus or is minimised; true when it is back.
    virtual void focusChanged(bool focused) = 0;
    virtual void quitRequested() = 0;
};

}  // namespace app
