#pragma once
// A replay of a player bot's campaign: the driver commands it gave, each with the frame it came
// at (frames count only those "step" ran), and marks where each level attempt begins with the
// store as it stood there. The bot plays it back to check a campaign again, the desktop to
// show it in a window; both through CommandPlayback, so they play it the same way.
#include <cstdint>
#include <ctime>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/Playback.h"

namespace eng {
class Engine;
}

namespace app {

class Driver;

// The header of a bot replay: the shared one, the frame length and the device's first day.
nlohmann::json botReplayHeader(const std::string& dataDir, uint64_t seed, float dt,
                               const std::tm& firstDay);

// Commands and stores are kept as their JSON text and read when played: a campaign holds tens
// of thousands of commands, which as parsed JSON took several times the memory of the game.
struct ReplayEntry {
    int line = 0;         // in the file, for messages
    long long frame = 0;  // the frame it came before
    std::string command;  // a driver command's JSON object (checked on reading); empty for a mark
    std::string mark;     // a mark's label, e.g. "R1-33/2": restaurant 1, level 33, attempt 2
    std::string store;    // a mark's store contents as a JSON object
    bool isMark() const { return command.empty(); }
};

// The driver commands a replay may hold: the player's input and what the device and the
// advert network did. Anything else (a screenshot, a store or field written) refuses the file.
bool isReplayableCommand(const std::string& cmd);

class CommandReplay {
  public:
    // Reads the whole file; false with *error saying why it cannot be played here.
    bool open(const std::string& file, const std::string& dataDir, std::string* error);
    // The same for a replay already read; `file` names it in messages.
    bool read(std::istream& in, const std::string& file, const std::string& dataDir,
              std::string* error);
    const std::string& file() const { return file_; }
    // Where the campaign began: whole-number store values set before its first input, and the
    // scene and level loaded then (empty and 0: the game's own start).
    const nlohmann::json& startStore() const { return startStore_; }
    const std::string& startScene() const { return startScene_; }
    int startLevel() const { return startLevel_; }
    uint64_t seed() const { return seed_; }
    float dt() const { return dt_; }
    const std::tm& firstDay() const { return firstDay_; }
    const std::vector<ReplayEntry>& entries() const { return entries_; }
    const nlohmann::json& end() const { return end_; }  // null when the file stops short

    // The entry of the mark with this label; a label without "/attempt" names the first
    // attempt of that level.
    std::optional<size_t> findMark(const std::string& label) const;
    // For a refused --from: how many marks there are and the first and last, in words.
    std::string marksHint() const;

  private:
    std::string file_;
    uint64_t seed_ = 0;
    float dt_ = 1.0f / 30;
    std::tm firstDay_{};
    std::vector<ReplayEntry> entries_;
    nlohmann::json end_;
    nlohmann::json startStore_ = nlohmann::json::object();
    std::string startScene_;
    int startLevel_ = 0;
};

// Plays a CommandReplay on an engine made for it (makeBotReplayEngine): each "step" of N
// frames becomes N frames of the caller's loop, every other command goes through the driver
// before the frame it was recorded at, in the driver's 1200x800 view whatever the window's
// size. Parts, and says where, at a frame that does not match, a refused command, or a mark
// whose store differs.
class CommandPlayback : public Playback {
  public:
    // hurryTo: the entry of a mark to run to as fast as possible before watching.
    CommandPlayback(const CommandReplay& replay, eng::Engine& engine, const std::string& dataDir,
                    std::optional<size_t> hurryTo = std::nullopt);
    ~CommandPlayback() override;

    std::optional<float> before(uint64_t frame, eng::Engine& engine, float viewW,
                                float viewH) override;
    std::string verdict(eng::Engine& engine) const override;
    bool hurrying() const override { return hurryTo_ && next_ <= *hurryTo_ && parted_.empty(); }
    // Once it has ended: every mark and the end as recorded.
    bool sameAsRecorded(eng::Engine& engine) const;
    // Marks passed whose store was as recorded.
    int marksMatched() const { return marksMatched_; }

  private:
    void part(const ReplayEntry& at, const std::string& why);

    const CommandReplay& replay_;
    eng::Engine& engine_;
    std::unique_ptr<Driver> driver_;
    std::optional<size_t> hurryTo_;
    size_t next_ = 0;           // entry to run next
    long long stepFrames_ = 0;  // frames still to run of the step under way
    int marksMatched_ = 0;
    std::string parted_;  // why the replay stopped fitting the game
};

}  // namespace app
