#include "app/desktop/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/RegularFile.h"

namespace app {

namespace {

constexpr int kChannelBits = 6;  // room for kChannels
constexpr int kGenerationLimit = 1 << 24;
static_assert(SdlAudio::kChannels < (1 << kChannelBits));

}  // namespace

SdlAudio::SdlAudio(std::string dataDir) : dataDir_(std::move(dataDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "counter-rush: no sound: %s\n", SDL_GetError());
        return;
    }
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "counter-rush: no sound: %s\n", Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    ChunkPtr loaded;
    std::string why = "not a sound name";
    if (!clip.empty() && clip.find("..") == std::string::npos && clip.front() != '/') {
        const std::string path = dataDir_ + "/sounds/" + clip + ".wav";
        std::string problem;
        // Read whole first: only a regular file, so a FIFO in its place cannot block the game.
        if (const auto bytes = eng::readRegularFile(path, eng::kMaxDataFileBytes, &problem)) {
            SDL_RWops* file = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
            loaded.reset(file ? Mix_LoadWAV_RW(file, 1) : nullptr);
            if (!loaded) why = Mix_GetError();
        } else {
            why = "cannot read " + path + ": " + problem;
        }
    }
    if (!loaded)
        std::fprintf(stderr, "counter-rush: sound \"%s\" not played: %s\n", clip.c_str(),
                     why.c_str());
    if (loaded && loaded->alen >= kLongSoundBytes) dropLongSoundsNotPlaying();
    return chunks_.emplace(clip, std::move(loaded)).first->second.get();
}

// A song takes megabytes once decoded and each screen has its own: only those still playing
// are kept when another one comes, and one that comes back is read again.
void SdlAudio::dropLongSoundsNotPlaying() {
    std::erase_if(chunks_, [](const auto& entry) {
        Mix_Chunk* c = entry.second.get();
        if (!c || c->alen < kLongSoundBytes) return false;
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) return false;
        return true;
    });
}

int SdlAudio::play(const std::string& clip, bool loop, float volume) {
    if (!open_) return 0;
    Mix_Chunk* sound = chunk(clip);
    if (!sound) return 0;
    // Volume first, so the sound never starts at the channel's previous volume.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    volume_[size_t(channel)] = int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(channel, muted_ ? 0 : volume_[size_t(channel)]);
    if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) != channel) return 0;
    int& generation = generation_[channel];
    generation = generation % (kGenerationLimit - 1) + 1;
    return (generation << kChannelBits) | (channel + 1);
}

int SdlAudio::channelOf(int voice) const {
    if (!open_ || voice <= 0) return -1;
    const int channel = (voice & ((1 << kChannelBits) - 1)) - 1;
    if (channel < 0 || channel >= kChannels) return -1;
    return generation_[channel] == (voice >> kChannelBits) ? channel : -1;
}

void SdlAudio::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlAudio::isPlaying(int voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::pauseAll() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAll() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setMuted(bool muted) {
    // The window asks every frame; the mixer hears only a change.
    if (muted == muted_) return;
    muted_ = muted;
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel)
        Mix_Volume(channel, muted ? 0 : volume_[size_t(channel)]);
}

}  // namespace app
