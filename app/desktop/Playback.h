#pragma once
// What a replay gives the desktop loop in place of the player: the recording's inputs before
// each frame and the frame's length, until it is used up.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace app {

class Playback {
  public:
    virtual ~Playback() = default;
    // Feeds the game what came before this frame in the recording and returns the frame's
    // length; nullopt once the recording is used up or no longer fits the game.
    virtual std::optional<float> before(uint64_t frame, eng::Engine& engine, float viewW,
                                        float viewH) = 0;
    // Once it has ended: did the game come out as recorded, or where did it part, in words.
    virtual std::string verdict(eng::Engine& engine) const = 0;
    // True while the loop should run frames as fast as it can, towards the place to watch from.
    virtual bool hurrying() const { return false; }
};

}  // namespace app
