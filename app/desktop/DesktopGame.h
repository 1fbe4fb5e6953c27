#pragma once
// The desktop frontend's loop: window events become engine input, the engine runs one frame
// per displayed frame on the real clock, and the frame's draw list goes to the window.
// While the window is in the background the game holds still.
#include <cstdint>
#include <optional>

#include "app/desktop/DesktopWindow.h"
#include "app/desktop/InputLog.h"
#include "app/desktop/Playback.h"
#include "app/desktop/SdlAudio.h"
#include "app/desktop/WindowListener.h"
#include "engine/Engine.h"

namespace app {

class DesktopGame : public WindowListener {
  public:
    // audio may be null; fixedDt replaces the real frame time when set.
    DesktopGame(eng::Engine& engine, DesktopWindow& window, SdlAudio* audio,
                std::optional<float> fixedDt);

    // Until the window is closed or the game quits, one turn per refresh of the display.
    // Returns the exit code.
    int run();
    // One turn of the loop: the window's events, a frame (while hurrying through a replay, as
    // many as fit in a moment), the picture. False once the window is closed. No waiting for
    // the display: run() does that.
    bool turn();
    // The end of the run: the recording finished, the game told it is quitting.
    int finish();

    // Inputs and frame lengths go to the recorder; or the playback's come instead of the
    // player's until it ends, when its verdict is printed and the player takes over.
    void record(InputRecorder* recorder) { recorder_ = recorder; }
    void replay(Playback* playback) { playback_ = playback; }
    bool replaying() const { return playback_ != nullptr; }
    uint64_t frames() const { return frame_; }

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
    void frame();
    void log(const char* kind, float x, float y, float value = 0);

    eng::Engine& engine_;
    DesktopWindow& window_;
    SdlAudio* audio_;
    std::optional<float> fixedDt_;
    bool running_ = true;
    bool focused_ = true;
    bool hurried_ = false;  // the last turn hurried through a replay
    float replayedDt_ = 0;  // the length of the last frame a replay gave
    uint64_t lastTick_ = 0;
    uint64_t frame_ = 0;  // game frames run so far
    InputRecorder* recorder_ = nullptr;
    Playback* playback_ = nullptr;
    float viewW_ = 1, viewH_ = 1;
};

}  // namespace app
