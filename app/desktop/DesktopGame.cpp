#include "app/desktop/DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace app {
namespace {
// A longer frame (a debugger stop, a slow disk) must not throw the game forward in time.
constexpr float kMaxFrameSeconds = 0.1f;
// In the background, wake up this often to redraw and to notice the focus coming back.
constexpr int kPausedWaitMs = 100;
// Hurrying through a replay, the window shows a picture and answers its events this often.
constexpr double kHurrySliceSeconds = 0.1;

double secondsSince(uint64_t tick) {
    return double(SDL_GetPerformanceCounter() - tick) / double(SDL_GetPerformanceFrequency());
}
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
    for (;;) {
        const uint64_t turnStart = SDL_GetPerformanceCounter();
        if (!turn()) break;
        if (hurried_) continue;
        // One frame per refresh of the display, vsync or not: what vsync already waited for
        // leaves nothing to wait here. A replay's frames longer than that are shown for as
        // long as they last, so it plays at the speed it was played.
        const double spent = secondsSince(turnStart);
        const double period = std::max(window_.refreshPeriod(), double(replayedDt_));
        if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
    return finish();
}

bool DesktopGame::turn() {
    const uint64_t turnStart = SDL_GetPerformanceCounter();
    window_.pollEvents(*this, focused_ ? 0 : kPausedWaitMs);
    if (!running_) return false;
    const SDL_Rect view = window_.viewport();
    viewW_ = static_cast<float>(std::max(view.w, 1));
    viewH_ = static_cast<float>(std::max(view.h, 1));
    hurried_ = false;
    if (focused_) {
        hurried_ = playback_ && playback_->hurrying();
        // Hurrying plays minutes of the game's sounds in a moment: heard, they are a din.
        if (audio_) audio_->setMuted(hurried_);
        frame();
        while (hurried_ && playback_ && playback_->hurrying() &&
               secondsSince(turnStart) < kHurrySliceSeconds)
            frame();
        if (hurried_ && playback_ && !playback_->hurrying()) {
            if (audio_) audio_->setMuted(false);
            std::fprintf(stderr,
                         "counter-rush: the replay reached frame %llu, where it is watched from: "
                         "normal speed from here\n",
                         static_cast<unsigned long long>(frame_));
            std::fflush(stderr);
        }
    }
    window_.present(engine_.drawList());
    return running_;
}

void DesktopGame::frame() {
    engine_.camera().setScreenSize(viewW_, viewH_);
    float dt = nextFrameTime();
    if (playback_) {
        if (std::optional<float> recorded = playback_->before(frame_, engine_, viewW_, viewH_)) {
            dt = replayedDt_ = *recorded;
        } else {
            replayedDt_ = 0;
            std::fprintf(stderr, "counter-rush: %s\n", playback_->verdict(engine_).c_str());
            std::fflush(stderr);
            playback_ = nullptr;
            engine_.camera().setScreenSize(viewW_, viewH_);
        }
    }
    if (recorder_) recorder_->frame(frame_, dt);
    engine_.frame(dt);
    ++frame_;
}

int DesktopGame::finish() {
    int code = 0;
    std::string error;
    if (recorder_ && !recorder_->finish(engine_, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        code = 1;
    }
    engine_.applicationQuitting();
    return code;
}

// Pointer points are kept as shares of the view, so a replay in a window of another size
// touches the same things.
void DesktopGame::log(const char* kind, float x, float y, float value) {
    if (recorder_) recorder_->input(frame_, {kind, x / viewW_, y / viewH_, value});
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
    // A replay holds still while its window is away, but the game is told only what the
    // recording told it.
    if (replaying()) return;
    log("focus", 0, 0, focused ? 1.0f : 0.0f);
    engine_.applicationPaused(!focused);
}

}  // namespace app
