#include "app/desktop/DesktopWindow.h"

#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/desktop/ArtDiskCache.h"
#include "app/desktop/RendererChoice.h"
#include "app/desktop/ViewMapping.h"

namespace app {

std::unique_ptr<DesktopWindow> DesktopWindow::create(const std::string& dataDir, std::string* error,
                                                     int width, int height, bool fullscreen) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // A click on the window while another one has the focus still counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
#ifdef __GLIBC__
    // Pixel buffers (rasterised art, texts, screen-sized surfaces) come and go all session long,
    // many on the rasterising threads' own heaps, which glibc would otherwise keep once freed:
    // buffers this large get pages of their own, handed back when they are freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif

    std::unique_ptr<DesktopWindow> w(new DesktopWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no display");
    w->videoStarted_ = true;
    // Going full screen waits for the window manager to answer, up to 100 ms in SDL, all of
    // them where there is none. So a full-screen launch first opens a borderless window over
    // the whole screen, which shows the same pixels, and goes full screen once it shows
    // something: the first picture is not kept waiting.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, openW = width, openH = height;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect screen{};
    if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
        x = screen.x, y = screen.y, openW = screen.w, openH = screen.h;
        flags |= SDL_WINDOW_BORDERLESS;
        w->fullscreenSoon_ = true;
        w->windowedSize_ = SDL_Point{width, height};
    } else if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    w->window_.reset(SDL_CreateWindow("Counter Rush", x, y, openW, openH, flags));
    if (!w->window_) return fail("no window");
    SDL_SetWindowMinimumSize(w->window_.get(), 300, 200);
    w->renderer_ = createRenderer(w->window_.get(), &w->rendererChoice_);
    if (!w->renderer_) return fail("no renderer");
    w->drawer_ = std::make_unique<SdlRenderer>(dataDir, ArtDiskCache::defaultFolder());
    w->drawer_->previewFirstFrame();
    // The software renderer draws straight into the window's own pixels, which stay as they
    // were between frames; other renderers' back buffers are undefined after each present.
    SDL_RendererInfo info;
    w->keepsPixels_ = SDL_GetRendererInfo(w->renderer_.get(), &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Making the renderer may hide and show the window again; that is no loss of focus.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    return w;
}

DesktopWindow::~DesktopWindow() {
    // For the benchmarks: what the session's textures came to.
    if (drawer_ && std::getenv("COUNTER_RUSH_TEXTURE_REPORT"))
        std::fprintf(stderr, "counter-rush: %s\n", drawer_->textureReport().c_str());
    drawer_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Rect DesktopWindow::viewport() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return SDL_Rect{0, 0, 0, 0};
    return ViewMapping::letterbox(w, h);
}

std::string DesktopWindow::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

void DesktopWindow::present(const eng::DrawList& list) {
    const SDL_Rect view = viewport();
    const bool sameView = view.x == shownView_.x && view.y == shownView_.y &&
                          view.w == shownView_.w && view.h == shownView_.h;
    if (!mustRedraw_ && sameView && list == drawer_->shown() && !drawer_->finishingPictures())
        return;
    if (keepsPixels_ && !mustRedraw_ && sameView) {
        // Only the places that changed are drawn, and only they are sent to the screen.
        const std::vector<SDL_Rect>& changed = drawer_->redraw(list, renderer_.get(), view);
        SDL_RenderFlush(renderer_.get());
        if (!changed.empty() && !minimised_)
            SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), int(changed.size()));
    } else {
        drawer_->draw(list, renderer_.get(), view);
        SDL_RenderPresent(renderer_.get());
    }
    shownView_ = view;
    mustRedraw_ = false;
    if (fullscreenSoon_ && !list.items.empty()) setFullscreen(true);
}

double DesktopWindow::refreshPeriod() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

void DesktopWindow::setFullscreen(bool on) {
    fullscreenSoon_ = false;
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && windowedSize_.x > 0) {
        // Left for the first time after opening borderless over the screen: the window the
        // player gets back is the ordinary one.
        SDL_SetWindowBordered(window_.get(), SDL_TRUE);
        SDL_SetWindowSize(window_.get(), windowedSize_.x, windowedSize_.y);
        SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        windowedSize_ = SDL_Point{0, 0};
    }
}

bool DesktopWindow::fullscreen() const {
    return fullscreenSoon_ ||
           (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Mouse positions come in window points, which on a high-DPI screen are not output pixels.
SDL_FPoint DesktopWindow::fromWindowPoints(int x, int y) const {
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
    SDL_GetRendererOutputSize(renderer_.get(), &pixelsW, &pixelsH);
    const SDL_Rect view = viewport();
    const float sx = pointsW > 0 ? float(pixelsW) / pointsW : 1.0f;
    const float sy = pointsH > 0 ? float(pixelsH) / pointsH : 1.0f;
    return SDL_FPoint{x * sx - view.x, y * sy - view.y};
}

// Touch positions come normalised to the window.
SDL_FPoint DesktopWindow::fromTouch(float x, float y) const {
    int pixelsW = 0, pixelsH = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pixelsW, &pixelsH);
    const SDL_Rect view = viewport();
    return SDL_FPoint{x * pixelsW - view.x, y * pixelsH - view.y};
}

float DesktopWindow::wheelNotches(const SDL_MouseWheelEvent& wheel) {
    // SDL counts up (away from the user) and right as positive; flipped reports invert both.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return flip * (wheel.preciseX - wheel.preciseY);
}

void DesktopWindow::pollEvents(WindowListener& listener, int waitMs) {
    SDL_Event event;
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) handle(event, listener);
    while (SDL_PollEvent(&event)) handle(event, listener);
}

void DesktopWindow::press(SDL_FPoint at, WindowListener& listener) {
    lastPointer_ = at;
    listener.pointerDown(at.x, at.y);
}

void DesktopWindow::drag(SDL_FPoint at, WindowListener& listener) {
    lastPointer_ = at;
    listener.pointerMove(at.x, at.y);
}

void DesktopWindow::release(SDL_FPoint at, WindowListener& listener) {
    pointer_ = Pointer::Up;
    lastPointer_ = at;
    listener.pointerUp(at.x, at.y);
}

void DesktopWindow::handle(const SDL_Event& event, WindowListener& listener) {
    switch (event.type) {
        case SDL_QUIT:
            listener.quitRequested();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                listener.backKey();
            } else if (event.key.keysym.sym == SDLK_F11) {
                setFullscreen(!fullscreen());
            } else if (event.key.keysym.sym >= SDLK_F1 && event.key.keysym.sym <= SDLK_F12) {
                listener.functionKey(event.key.keysym.sym - SDLK_F1 + 1);
            }
            break;
        // Touch also arrives as synthetic mouse events; the finger events below cover it.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                pointer_ != Pointer::Up) {
                break;
            }
            pointer_ = Pointer::Mouse;
            press(fromWindowPoints(event.button.x, event.button.y), listener);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && pointer_ == Pointer::Mouse) {
                drag(fromWindowPoints(event.motion.x, event.motion.y), listener);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                pointer_ == Pointer::Mouse) {
                release(fromWindowPoints(event.button.x, event.button.y), listener);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                const SDL_FPoint at = fromWindowPoints(event.wheel.mouseX, event.wheel.mouseY);
                if (float notches = wheelNotches(event.wheel); notches != 0)
                    listener.wheel(at.x, at.y, notches);
            }
            break;
        // Only the first finger down drives the pointer, until it lifts.
        case SDL_FINGERDOWN:
            if (pointer_ != Pointer::Up) break;
            pointer_ = Pointer::Finger;
            finger_ = event.tfinger.fingerId;
            press(fromTouch(event.tfinger.x, event.tfinger.y), listener);
            break;
        case SDL_FINGERMOTION:
            if (pointer_ == Pointer::Finger && event.tfinger.fingerId == finger_) {
                drag(fromTouch(event.tfinger.x, event.tfinger.y), listener);
            }
            break;
        case SDL_FINGERUP:
            if (pointer_ == Pointer::Finger && event.tfinger.fingerId == finger_) {
                release(fromTouch(event.tfinger.x, event.tfinger.y), listener);
            }
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window, listener);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimised_ = true;
            updateFocus(listener);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimised_ = false;
            updateFocus(listener);
            break;
        default:
            break;
    }
}

void DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event, WindowListener& listener) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            hasFocus_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            mustRedraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mustRedraw_ = true;
            return;
        default:
            return;
    }
    updateFocus(listener);
}

void DesktopWindow::updateFocus(WindowListener& listener) {
    const bool focused = hasFocus_ && !minimised_;
    if (focused == reportedFocus_) return;
    // A press held while the window goes away would never see its release otherwise.
    if (!focused && pointer_ != Pointer::Up) release(lastPointer_, listener);
    reportedFocus_ = focused;
    listener.focusChanged(focused);
}

}  // namespace app
