#include "app/DesktopGame.h"

#include <SDL.h>

#include <algorithm>

namespace app {
namespace {
// A longer frame (a debugger stop, a slow disk) must not throw the game forward in time.
constexpr float kMaxFrameSeconds = 0.1f;
// Without vsync the loop would spin: no frame is shorter than this.
constexpr float kMinFrameSeconds = 1.0f / 240.0f;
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
        engine_.camera().setScreenSize(static_cast<float>(view.w), static_cast<float>(view.h));
        if (focused_) engine_.frame(nextFrameTime());
        window_.present(engine_.drawList());
        const float spent = static_cast<float>(SDL_GetPerformanceCounter() - frameStart) /
                            static_cast<float>(SDL_GetPerformanceFrequency());
        if (spent < kMinFrameSeconds)
            SDL_Delay(static_cast<Uint32>((kMinFrameSeconds - spent) * 1000.0f));
    }
    engine_.applicationQuitting();
    return 0;
}

void DesktopGame::pointerDown(float x, float y) {
    engine_.input().press(x, y);
}
void DesktopGame::pointerMove(float x, float y) {
    engine_.input().move(x, y);
}
void DesktopGame::pointerUp(float x, float y) {
    engine_.input().release(x, y);
}
void DesktopGame::wheel(float x, float y, float notches) {
    engine_.input().wheel(x, y, notches);
}
void DesktopGame::backKey() {
    engine_.input().back();
}
void DesktopGame::functionKey(int n) { engine_.input().functionKey(n); }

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
