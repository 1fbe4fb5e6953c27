#pragma once
// The desktop frontend's loop: window events become engine input, the engine runs one frame
// per displayed frame on the real clock, and the frame's draw list goes to the window.
// While the window is in the background the game holds still.
#include <cstdint>
#include <optional>

#include "app/InputLog.h"
#include "app/sdl/DesktopWindow.h"
#include "app/sdl/SdlAudio.h"
#include "app/sdl/WindowListener.h"
#include "engine/Engine.h"

namespace app {

class DesktopGame : public WindowListener {
  public:
    // audio may be null; fixedDt replaces the real frame time when set.
    DesktopGame(eng::Engine& engine, DesktopWindow& window, SdlAudio* audio,
                std::optional<float> fixedDt);

    // Until the window is closed or the game quits. Returns the exit code.
    int run();
    // Inputs and frame lengths go to the recorder; or the replay's come instead of the
    // player's until it ends, when its verdict is printed and the player takes over.
    void record(InputRecorder* recorder) { recorder_ = recorder; }
    void replay(const InputReplay* replay) { replay_ = replay; }

    void pointerDown(float x, float y) override;
    void pointerMove(float x, float y) override;
    void pointerUp(float x, float y) override;
    void wheel(float x, float y, float notches) override;
    void backKey() override;
    void functionKey(int n) override;
    void focusChanged(bool focused) override;
    void quitRequested() override { running_ = false; }

  private:
    float nextFrameTime();
    void log(const char* kind, float x, float y, float value = 0);
    bool replaying() const { return replay_ && !replay_->done(frame_); }
    void apply(const LoggedInput& in);

    eng::Engine& engine_;
    DesktopWindow& window_;
    SdlAudio* audio_;
    std::optional<float> fixedDt_;
    bool running_ = true;
    bool focused_ = true;
    uint64_t lastTick_ = 0;
    uint64_t frame_ = 0;  // game frames run so far
    InputRecorder* recorder_ = nullptr;
    const InputReplay* replay_ = nullptr;
    float viewW_ = 1, viewH_ = 1;
};

}  // namespace app
