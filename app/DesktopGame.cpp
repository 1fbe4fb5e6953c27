#include "app/DesktopGame.h"

#include <cstdio>

#include <SDL.h>

#include <algorithm>

namespace app {
namespace {
// A longer frame (a debugger stop, a slow disk) must not throw the game forward in time.
constexpr float kMaxFrameSeconds = 0.1f;
// In the background, wake up this often to redraw and to notice the focus coming back.
constexpr int kPausedWaitMs = 100;
}  // namespace

DesktopGame::DesktopGame(eng::Engine& engine, DesktopWindow& window, SdlAudio* audio,
                         std::optional<float> fixedDt)
    : engine_(engine), window_(window), audio_(audio), fixedDt_(fixedDt) {}

float DesktopGame::nextFrameTime() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const float real = lastTick_ == 0 ? 0.0f
                                      : static_cast<float>(now - lastTick_) /
                                            static_cast<float>(SDL_GetPerformanceFrequency());
    lastTick_ = now;
    if (fixedDt_) return *fixedDt_;
    return std::clamp(real, 0.0f, kMaxFrameSeconds);
}

int DesktopGame::run() {
    while (running_) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        window_.pollEvents(*this, focused_ ? 0 : kPausedWaitMs);
        if (!running_) break;
        const SDL_Rect view = window_.viewport();
        viewW_ = static_cast<float>(std::max(view.w, 1));
        viewH_ = static_cast<float>(std::max(view.h, 1));
        engine_.camera().setScreenSize(viewW_, viewH_);
        if (focused_) {
            float dt = nextFrameTime();
            if (replaying()) {
                for (const LoggedInput& in : replay_->inputs(frame_)) apply(in);
                dt = replay_->dt(frame_);
            }
            if (recorder_) recorder_->frame(frame_, dt);
            engine_.frame(dt);
            ++frame_;
            if (replay_ && replay_->done(frame_) && frame_ == replay_->frames()) {
                std::fprintf(stderr, "counter-rush: %s\n", replay_->verdict(engine_).c_str());
                std::fflush(stderr);
            }
        }
        window_.present(engine_.drawList());
        // One frame per refresh of the display, vsync or not: what vsync already waited for
        // leaves nothing to wait here.
        const double spent = double(SDL_GetPerformanceCounter() - frameStart) /
                             double(SDL_GetPerformanceFrequency());
        const double period = window_.refreshPeriod();
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    if (recorder_) recorder_->finish(engine_);
    engine_.applicationQuitting();
    return 0;
}

// Pointer points are kept as shares of the view, so a replay in a window of another size
// touches the same things.
void DesktopGame::log(const char* kind, float x, float y, float value) {
    if (recorder_) recorder_->input(frame_, {kind, x / viewW_, y / viewH_, value});
}

void DesktopGame::apply(const LoggedInput& in) {
    const float x = in.x * viewW_, y = in.y * viewH_;
    if (in.kind == "press") engine_.input().press(x, y);
    if (in.kind == "move") engine_.input().move(x, y);
    if (in.kind == "release") engine_.input().release(x, y);
    if (in.kind == "wheel") engine_.input().wheel(x, y, in.value);
    if (in.kind == "back") engine_.input().back();
    if (in.kind == "key") engine_.input().functionKey(static_cast<int>(in.value));
}

void DesktopGame::pointerDown(float x, float y) {
    if (replaying()) return;  // the recording has the finger now
    log("press", x, y);
    engine_.input().press(x, y);
}
void DesktopGame::pointerMove(float x, float y) {
    if (replaying()) return;  // the recording has the finger now
    log("move", x, y);
    engine_.input().move(x, y);
}
void DesktopGame::pointerUp(float x, float y) {
    if (replaying()) return;  // the recording has the finger now
    log("release", x, y);
    engine_.input().release(x, y);
}
void DesktopGame::wheel(float x, float y, float notches) {
    if (replaying()) return;  // the recording has the finger now
    log("wheel", x, y, notches);
    engine_.input().wheel(x, y, notches);
}
void DesktopGame::backKey() {
    if (replaying()) return;
    log("back", 0, 0);
    engine_.input().back();
}
void DesktopGame::functionKey(int n) {
    if (replaying()) return;
    log("key", 0, 0, static_cast<float>(n));
    engine_.input().functionKey(n);
}

void DesktopGame::focusChanged(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // The time spent away is no game time: the clock restarts from the next frame.
    lastTick_ = 0;
    // A full-screen advert still showing keeps its hold on the sound.
    if (audio_) {
        if (!focused)
            audio_->pauseAll();
        else if (!engine_.advertHolding())
            audio_->resumeAll();
    }
    engine_.applicationPaused(!focused);
}

}  // namespace app
