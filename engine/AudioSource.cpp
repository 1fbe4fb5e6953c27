/*
 * Plays one tracked voice per source, with one-shots running beside it untracked.
 */
#include "engine/AudioSource.h"

#include "engine/Engine.h"

namespace eng {

void AudioSource::play() {
    if (clip.empty() || mute || !isActiveAndEnabled()) return;
    // voice_ holds a single id, so without this a loop already running could no longer be stopped.
    stop();
    voice_ = engine().audio().play(clip, loop, volume);
}

// The voice id is dropped, so stop() and isPlaying() do not cover this sound.
void AudioSource::playOneShot(const std::string& otherClip) {
    if (otherClip.empty() || mute || !isActiveAndEnabled()) return;
    engine().audio().play(otherClip, false, volume);
}

void AudioSource::stop() {
    if (voice_ && hasEngine()) engine().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && engine().audio().isPlaying(voice_);
}

void AudioSource::Start() {
    if (playOnAwake) play();
}

}  // namespace eng
