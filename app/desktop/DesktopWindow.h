#pragma once
// The game's desktop window: resizable, sharp on high-DPI screens, letterboxed to the 3:2
// view, with mouse and touch both driving the one pointer. F11 toggles fullscreen.
#include <SDL.h>

#include <memory>
#include <string>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/WindowListener.h"
#include "engine/DrawList.h"

namespace app {

class DesktopWindow {
  public:
    // nullptr with *error set when there is no display or no renderer. A full-screen window
    // opens at the screen's size at once, so nothing is drawn or rasterised for the window size
    // it leaves; it counts as full screen from the start, and is made so once a frame with
    // anything in it has been shown.
    static std::unique_ptr<DesktopWindow> create(const std::string& dataDir, std::string* error,
                                                 int width = 1200, int height = 800,
                                                 bool fullscreen = false);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Hands every pending event to the listener. With waitMs > 0 it first waits up to that
    // long for one, so a paused game can idle instead of spinning.
    void pollEvents(WindowListener& listener, int waitMs = 0);
    // Draws the list into the current viewport and shows it (in step with the display). A
    // frame the same as the one on screen, in a window not exposed or resized since, is not
    // drawn again, so a still screen costs next to nothing; with the software renderer only
    // the places that changed are drawn and shown.
    void present(const eng::DrawList& list);
    // The next present draws the whole window: something else has drawn into it.
    void redrawAll() { mustRedraw_ = true; }
    // Seconds between the display's refreshes (60 Hz when it does not say).
    double refreshPeriod() const;

    // The letterboxed view in output pixels, from the renderer's current output size.
    SDL_Rect viewport() const;
    void setFullscreen(bool on);
    bool fullscreen() const;
    bool focused() const { return reportedFocus_; }
    std::string rendererName() const;
    // Why that renderer (see RendererChoice.h).
    const std::string& rendererChoice() const { return rendererChoice_; }
    // For the benchmarks: the SDL renderer and what draws into it.
    SDL_Renderer* renderer() const { return renderer_.get(); }
    SdlRenderer& drawer() const { return *drawer_; }

    // A wheel event as notches towards the user ("down"), whatever the system's scroll direction
    // setting. A sideways turn to the right counts like one towards the user.
    static float wheelNotches(const SDL_MouseWheelEvent& wheel);

  private:
    DesktopWindow() = default;
    void handle(const SDL_Event& event, WindowListener& listener);
    void handleWindowEvent(const SDL_WindowEvent& event, WindowListener& listener);
    void updateFocus(WindowListener& listener);
    SDL_FPoint fromWindowPoints(int x, int y) const;
    SDL_FPoint fromTouch(float x, float y) const;

    void press(SDL_FPoint at, WindowListener& listener);
    void drag(SDL_FPoint at, WindowListener& listener);
    void release(SDL_FPoint at, WindowListener& listener);

    enum class Pointer { Up, Mouse, Finger };

    bool videoStarted_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::string rendererChoice_;
    Pointer pointer_ = Pointer::Up;
    SDL_FingerID finger_ = 0;
    SDL_FPoint lastPointer_{0, 0};
    bool hasFocus_ = true;
    bool minimised_ = false;
    bool reportedFocus_ = true;
    SDL_Rect shownView_{0, 0, 0, 0};
    bool mustRedraw_ = true;
    bool keepsPixels_ = false;      // the output keeps the last frame's pixels (software renderer)
    bool fullscreenSoon_ = false;   // opened borderless over the screen, full screen once drawn
    SDL_Point windowedSize_{0, 0};  // the window to leave full screen for, when opened so
};

}  // namespace app
