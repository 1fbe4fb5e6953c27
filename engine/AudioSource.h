#pragma once
#include <string>

#include "engine/Component.h"

namespace eng {

// Plays a clip through the engine's audio backend. A switched-off (disabled or muted) source
// stays silent; music sources are the looping ones the settings switch as a group.
class AudioSource : public Component {
    ENG_COMPONENT(AudioSource, Component)
  public:
    std::string clip;
    bool loop = false;
    bool music = false;
    bool mute = false;
    bool playOnAwake = false;
    float volume = 1;

    void play();
    void playOneShot(const std::string& otherClip);
    void stop();
    bool isPlaying() const;

    void Start() override;
    void OnDisable() override { stop(); }
    void OnDestroy() override { stop(); }
    void fields(FieldIO& io) override {
        io("clip", clip)("loop", loop)("music", music)("mute", mute)("playOnAwake", playOnAwake)(
            "volume", volume);
        io.readOnly("playing", isPlaying());
    }

  private:
    int voice_ = 0;
};

}  // namespace eng
