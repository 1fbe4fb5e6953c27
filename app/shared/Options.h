#pragma once
// The command line of counter-rush.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// The range --dt accepts, in seconds per frame.
constexpr double kMinDt = 0.001;
constexpr double kMaxDt = 1;

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool memoryStore = false;
    std::string storeFile;  // empty: the default for the mode
    std::string scene;      // empty: the game's own start
    int level = 0;
    std::optional<uint64_t> seed;
    std::optional<float> dt;  // fixed frame time; desktop otherwise runs on the real clock
    std::string dataDir;      // empty: found next to the executable
    std::string recordFile;   // desktop: write the run's inputs with their frame numbers here
    std::string replayFile;   // desktop: play these recorded inputs back instead of the player's
    std::string fromMark;     // with replayFile: hurry to this mark of a bot replay, then show it
};

struct ParsedOptions {
    Options options;
    std::string error;  // set when the command line is unusable
};

ParsedOptions parseOptions(int argc, const char* const* argv);
std::string usage(const std::string& program);

}  // namespace app
