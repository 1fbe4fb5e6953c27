#include "engine/Audio.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Ids are never reused, not even across instances or after clear(), so a stale id held by a
// game object can never stop or query somebody else's voice.
int nextVoiceId() {
    static int last = 0;
    last = last == std::numeric_limits<int>::max() ? 1 : last + 1;
    return last;
}

}  // namespace

int RecordingAudio::play(const std::string& clip, bool loop, float volume) {
    played_.push_back({clip, loop, volume});
    if (clip.empty()) return 0;
    const int voice = nextVoiceId();
    // A one-shot has nothing to wait for headless; only a loop keeps sounding until stopped.
    if (loop) looping_.push_back(voice);
    return voice;
}

void RecordingAudio::stop(int voice) {
    std::erase(looping_, voice);
}

bool RecordingAudio::isPlaying(int voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace eng
