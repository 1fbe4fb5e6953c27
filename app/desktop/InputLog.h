#pragma once
// A desktop run's inputs with the frames they arrived at, and each frame's length: written by
// --record, read back by --replay so the same run happens again frame for frame. The header
// names the game's version, its level file and the seed; a replay that does not match them is
// refused with the reason.
#include <cstdint>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/Playback.h"

namespace eng {
class Engine;
}

namespace app {

// A short fingerprint of the level file in dataDir ("missing" when there is none).
std::string levelFileDigest(const std::string& dataDir);
// The store contents a run is judged by: every key the store holds, with its value.
nlohmann::json storeContents(eng::Engine& engine);
// The keys whose values differ between two store contents, in words.
std::string storeDifferences(const nlohmann::json& recorded, const nlohmann::json& reached);
// The verdict on a replay that ran to its end: the store reached against the recorded one.
std::string storeVerdict(const nlohmann::json& recorded, eng::Engine& engine);

// The first line of every replay file, the desktop's and the bot's: what it was recorded
// against.
nlohmann::json replayHeader(const std::string& dataDir, uint64_t seed);
// Reads that first line from `in`; false with *error saying why this replay cannot be played
// here (not a replay, another version of the game, another level file).
bool readReplayHeader(std::istream& in, const std::string& file, const std::string& dataDir,
                      nlohmann::json* header, std::string* error);
// A bot campaign's replay (driver commands) rather than a desktop recording (window inputs).
bool isBotReplay(const nlohmann::json& header);

// A replay file's text: a regular file of at most kMaxReplayBytes (a FIFO or a folder named
// by --replay is refused, never waited on); nullopt with *error saying why.
constexpr size_t kMaxReplayBytes = size_t(256) << 20;
std::optional<std::string> readReplayFile(const std::string& file, std::string* error);
// One line of a replay as JSON, nested no deeper than the driver accepts; discarded when it
// is not JSON or nests deeper.
nlohmann::json parseReplayLine(const std::string& line);
// "file line N: why", the refusal of a whole replay for one of its lines.
std::string replayLineError(const std::string& file, int line, const std::string& why);

struct LoggedInput {
    std::string kind;  // press, move, release, wheel, back, key, focus
    float x = 0, y = 0, value = 0;
};

class InputRecorder {
  public:
    // False with *error set when the file cannot be written. The scene and level the run starts
    // in (empty and 0: the game's own start) go into the header, so the replay starts there too.
    bool open(const std::string& file, const std::string& dataDir, uint64_t seed,
              std::string* error, const std::string& scene = "", int level = 0);
    bool active() const { return out_.is_open(); }
    void input(uint64_t frame, const LoggedInput& in);
    void frame(uint64_t frame, float dt);
    // Ends the recording with the store reached; false with *error set when any of it could
    // not be written (a full disk), so the run does not end as if it had been kept.
    bool finish(eng::Engine& engine, std::string* error);

  private:
    // Notes the first write that failed, with the system's reason.
    void check();

    std::ofstream out_;
    std::string file_;
    std::string failure_;
};

class InputReplay : public Playback {
  public:
    // Reads the whole file; false with *error saying why it cannot be played here.
    bool open(const std::string& file, const std::string& dataDir, std::string* error);
    // The same for a recording already read; `file` names it in messages. A recording holds
    // window input only (presses, moves, releases, the wheel, keys, focus) and frame lengths
    // within --dt's range: any other line refuses the whole of it.
    bool read(std::istream& in, const std::string& file, const std::string& dataDir,
              std::string* error);
    uint64_t seed() const { return seed_; }
    const std::string& scene() const { return scene_; }
    int level() const { return level_; }
    bool done(uint64_t frame) const { return frame >= frames_.size(); }
    uint64_t frames() const { return frames_.size(); }
    float dt(uint64_t frame) const { return frames_[frame].dt; }
    const std::vector<LoggedInput>& inputs(uint64_t frame) const { return frames_[frame].inputs; }

    // Pointer points are shares of the view, so a window of another size touches the same
    // things.
    std::optional<float> before(uint64_t frame, eng::Engine& engine, float viewW,
                                float viewH) override;
    // Compares the store reached with the recorded one; the verdict in words.
    std::string verdict(eng::Engine& engine) const override;

  private:
    struct Frame {
        float dt = 0;
        std::vector<LoggedInput> inputs;  // before this frame runs
    };
    std::vector<Frame> frames_;
    uint64_t seed_ = 0;
    std::string scene_;
    int level_ = 0;
    nlohmann::json end_;
};

}  // namespace app
