#pragma once
// A desktop run's inputs with the frames they arrived at, and each frame's length: written by
// --record, read back by --replay so the same run happens again frame for frame. The header
// names the game's version, its level file and the seed; a replay that does not match them is
// refused with the reason.
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

// A short fingerprint of the level file in dataDir ("missing" when there is none).
std::string levelFileDigest(const std::string& dataDir);
// The store contents a run is judged by: coins, gems, experience, progress, stars.
nlohmann::json storeContents(eng::Engine& engine);

struct LoggedInput {
    std::string kind;  // press, move, release, wheel, back, key, focus
    float x = 0, y = 0, value = 0;
};

class InputRecorder {
  public:
    // False with *error set when the file cannot be written.
    bool open(const std::string& file, const std::string& dataDir, uint64_t seed, std::string* error);
    bool active() const { return out_.is_open(); }
    void input(uint64_t frame, const LoggedInput& in);
    void frame(uint64_t frame, float dt);
    void finish(eng::Engine& engine);

  private:
    std::ofstream out_;
};

class InputReplay {
  public:
    // Reads the whole file; false with *error saying why it cannot be played here.
    bool open(const std::string& file, const std::string& dataDir, std::string* error);
    uint64_t seed() const { return seed_; }
    bool done(uint64_t frame) const { return frame >= frames_.size(); }
    uint64_t frames() const { return frames_.size(); }
    float dt(uint64_t frame) const { return frames_[frame].dt; }
    const std::vector<LoggedInput>& inputs(uint64_t frame) const { return frames_[frame].inputs; }
    // Compares the store reached with the recorded one; the verdict in words.
    std::string verdict(eng::Engine& engine) const;

  private:
    struct Frame {
        float dt = 0;
        std::vector<LoggedInput> inputs;  // before this frame runs
    };
    std::vector<Frame> frames_;
    uint64_t seed_ = 0;
    nlohmann::json end_;
};

// Reads the seed a replay file was recorded with, so the engine can be made with it.
std::optional<uint64_t> replaySeed(const std::string& file);

}  // namespace app
