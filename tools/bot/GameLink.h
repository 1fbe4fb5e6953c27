#pragma once
// The game as the bot meets it: the real engine and scenes, run in this process and reached only
// through the automation driver's commands, the same JSON the headless binary answers on stdin.
// The bot reads fields by name and acts by pointer presses at screen points; it calls nothing of
// the game's logic.
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bot/HourTally.h"

namespace eng {
class Engine;
}
namespace app {
class Driver;
}

namespace bot {

struct LinkOptions {
    std::string dataDir;
    std::string storeFile;  // empty: progress in memory
    uint64_t seed = 1;
    float dt = 1.0f / 30.0f;
    std::string recordFile;  // non-empty: every input goes to this replay file
    std::string tallyFile;   // non-empty: the first hour's tally (HourTally) is written here
};

class GameLink {
  public:
    explicit GameLink(const LinkOptions& options);
    ~GameLink();

    // One driver command; a refused command is returned as the driver's answer ("ok":false).
    nlohmann::json ask(const nlohmann::json& command);
    // The same, but a refusal is thrown: the bot's own faults should not pass unnoticed.
    nlohmann::json must(const nlohmann::json& command);

    nlohmann::json fields(const std::string& path, const std::string& component);
    std::string scene();
    bool shown(const std::string& name);  // some active object has this name
    double step(double seconds);
    double time() const { return time_; }
    // A finger's press and release at a point of the 1200x800 view.
    void tapAt(double x, double y);
    // The same at a point of the world (the camera's 15 x 10 units around the origin).
    void tapWorld(double x, double y);
    // The object's world position, looked up in the scene tree.
    bool position(const std::string& path, double& x, double& y);

    uint64_t commands() const { return commands_; }
    long long frame() const { return frame_; }
    // Writes a named place into the replay file with the store as it stands, for a replay to be
    // checked at and watched from; nothing without a replay file.
    void mark(const std::string& label);
    // Ends the replay file with the store contents reached; nothing without a replay file.
    void finishRecording();

  private:
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<app::Driver> driver_;
    double time_ = 0;
    float dt_;
    long long frame_ = 0;  // frames stepped so far
    std::string dataDir_;
    // Records one answered command: setup before the first input goes into the header, input
    // into the body, and anything else that changes the game is refused (a replay holds input
    // only).
    void record(const nlohmann::json& command);
    // The replay's header goes out once the campaign's starting point is known.
    void writeHeader();

    std::unique_ptr<std::ofstream> record_;
    std::string recordFile_;
    nlohmann::json header_;  // not yet written while not null
    uint64_t commands_ = 0;
    std::string tallyFile_;
    HourTally tally_;
};

}  // namespace bot
