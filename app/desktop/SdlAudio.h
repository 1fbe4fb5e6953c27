#pragma once
// Sound through SDL2_mixer. Without a sound device it stays silent and never fails the game.
#include <array>
#include <string>
#include <unordered_map>

#include "app/desktop/SdlHandles.h"
#include "engine/Audio.h"

namespace app {

class SdlAudio : public eng::AudioBackend {
  public:
    static constexpr int kChannels = 32;

    // Clips are read from <dataDir>/sounds/<clip>.wav on first use.
    explicit SdlAudio(std::string dataDir);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no sound device could be opened; everything is then a quiet no-op.
    bool available() const { return open_; }

    int play(const std::string& clip, bool loop, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    void pauseAll() override;
    void resumeAll() override;
    // Muted, every sound plays on at no volume, so loops that start meanwhile are heard at
    // their own volume once muting ends (a replay hurrying to where it is watched from).
    void setMuted(bool muted);
    // Sounds read and kept, for tests.
    std::size_t soundsKept() const { return chunks_.size(); }

  private:
    Mix_Chunk* chunk(const std::string& clip);
    // A voice is a channel plus the count of plays on it, so an old voice id never reaches
    // a later sound that happens to reuse the channel.
    int channelOf(int voice) const;
    static constexpr Uint32 kLongSoundBytes = 1 << 20;  // a song, not a sound effect
    void dropLongSoundsNotPlaying();

    std::string dataDir_;
    bool audioStarted_ = false;
    bool open_ = false;
    std::unordered_map<std::string, ChunkPtr> chunks_;  // null: clip is missing
    std::array<int, kChannels> generation_{};
    std::array<int, kChannels> volume_{};  // what each channel plays at when not muted
    bool muted_ = false;
};

}  // namespace app
