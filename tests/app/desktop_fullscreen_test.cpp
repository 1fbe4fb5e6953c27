// A full-screen launch, on SDL's dummy video driver: the window covers the screen from its first
// frame, goes full screen once a frame shows something, and F11 gives back an ordinary window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/desktop/DesktopWindow.h"
#include "app/desktop/WindowListener.h"
#include "engine/DrawList.h"

namespace {

// Opens real DesktopWindows and compares two views of full screen: the window's own fullscreen(),
// which tells what has been asked for, and SDL's flag, which tells what has been done. They differ
// from creation until the first present with something to draw. Key presses travel through SDL's
// event queue and pollEvents, which needs a listener, so this one ignores everything it hears.
struct Listener : app::WindowListener {
    void pointerDown(float, float) override {}
    void pointerMove(float, float) override {}
    void pointerUp(float, float) override {}
    void wheel(float, float, float) override {}
    void functionKey(int) override {}
    void quitRequested() override {}
    void focusChanged(bool) override {}
    void backKey() override {}
};

// Reached through the renderer; the pointer still belongs to the DesktopWindow and must not be
// destroyed here.
SDL_Window* sdlWindow(app::DesktopWindow& w) {
    return SDL_RenderGetWindow(w.renderer());
}
Uint32 flagsOf(app::DesktopWindow& w) {
    return SDL_GetWindowFlags(sdlWindow(w));
}

// SDL copies the event into its queue, so a local is enough. The queue exists only once SDL is
// running, so a window has to be created first.
void pressF11(app::DesktopWindow& window, Listener& listener) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    window.pollEvents(listener);
}

TEST(DesktopFullscreen, ALaunchCoversTheScreenAtOnceAndF11GivesBackTheOrdinaryWindow) {
    // SDL reads this when its video starts, so it must be set before the window is created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    // 600 by 400 is the ordinary size that F11 should return to, not the size at launch.
    auto window = app::DesktopWindow::create(COUNTER_RUSH_DATA_DIR, &error, 600, 400, true);
    ASSERT_TRUE(window) << error;
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow(*window), &w, &h);
    EXPECT_EQ(w, screen.w);
    EXPECT_EQ(h, screen.h);
    EXPECT_TRUE(window->fullscreen()) << "asked for, so it counts as full screen from the start";

    // Plain-colour frames, as before the first scene: still waiting.
    eng::DrawList empty;
    window->present(empty);
    EXPECT_EQ(flagsOf(*window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

    eng::DrawList shown;
    eng::DrawItem box;
    box.kind = eng::DrawKind::Rect;
    shown.items.push_back(box);
    window->present(shown);
    // This SDL constant is made of more than one bit, so the masked flags are compared with the
    // whole value; a nonzero result could also mean the other kind of full screen.
    EXPECT_EQ(flagsOf(*window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_TRUE(window->fullscreen());

    Listener listener;
    pressF11(*window, listener);
    EXPECT_FALSE(window->fullscreen());
    // (Its frame comes back too, which the dummy driver cannot show: it has no borders.)
    SDL_GetWindowSize(sdlWindow(*window), &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 400);

    pressF11(*window, listener);
    EXPECT_TRUE(window->fullscreen());
}

TEST(DesktopFullscreen, F11BeforeTheFirstPictureKeepsTheWindowOutOfFullScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto window = app::DesktopWindow::create(COUNTER_RUSH_DATA_DIR, &error, 600, 400, true);
    ASSERT_TRUE(window) << error;
    Listener listener;
    // No frame has been presented yet, so this press has to cancel the switch that is still
    // waiting.
    pressF11(*window, listener);
    EXPECT_FALSE(window->fullscreen());
    eng::DrawList shown;
    shown.items.emplace_back().kind = eng::DrawKind::Rect;
    // The same kind of frame triggers full screen in the test above.
    window->present(shown);
    EXPECT_FALSE(window->fullscreen()) << "the player's choice stands";
    EXPECT_EQ(flagsOf(*window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

}  // namespace
