#pragma once
// Sound goes through this interface so the game runs without a sound device.
#include <string>
#include <vector>

namespace eng {

// Clips are named after their file: data/sounds/<clip>.wav
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // Returns a voice id (>0), or 0 when the clip cannot be played.
    virtual int play(const std::string& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // Every sound holds its place until resumed (the window in the background, a full-screen
    // advert over the game).
    virtual void pauseAll() {}
    virtual void resumeAll() {}
};

// Headless backend: plays nothing, remembers everything it was asked to play.
class RecordingAudio : public AudioBackend {
  public:
    struct Played {
        std::string clip;
        bool loop;
        float volume;
    };
    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void pauseAll() override { paused_ = true; }
    void resumeAll() override { paused_ = false; }
    bool paused() const { return paused_; }
    const std::vector<Played>& played() const { return played_; }
    void clear() { played_.clear(); }

  private:
    std::vector<Played> played_;
    std::vector<int> looping_;  // voices still "sounding": only loops last
    bool paused_ = false;
};

}  // namespace eng
