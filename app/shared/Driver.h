#pragma once
// The automation driver: one JSON command in, one JSON answer out, against a running engine.
// Game time moves only on "step"; every other command that needs the game to react runs
// zero-length frames, so input reaches its handlers without the clock advancing.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/shared/CommandArgs.h"
#include "app/shared/Screenshot.h"
#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
class Component;
}  // namespace eng

namespace app {

// The driver's bounds on what one command may ask; replays of its commands keep to them too.
// About four and a half hours of play at the default 1/60 s frame.
constexpr long long kMaxStepFrames = 1'000'000;
// A hundred years either way: far enough for any wait, near enough to keep the date sane.
constexpr long long kMaxClockMove = 100LL * 366 * 86400;
constexpr double kMaxWheelNotches = 1000;
constexpr int kMaxLevelNumber = 10000;

struct DriverConfig {
    float dt = 1.0f / 60.0f;                // length of the frames "step" runs
    std::string dataDir;                    // art and font for screenshots
    ScreenshotWriter screenshot = nullptr;  // the backend's; without one "screenshot" fails
};

class Driver {
  public:
    Driver(eng::Engine& engine, DriverConfig config);

    // The answer to one command line, as one line of JSON (no newline). Never throws.
    std::string handle(const std::string& line);
    // The same for a command already parsed, answered as JSON (in-process callers such as the
    // player bot skip the text both ways). Never throws.
    nlohmann::json handleCommand(const nlohmann::json& command);
    // True once "quit" was answered, or the game itself asked to quit.
    bool finished() const { return finished_; }

  private:
    using Handler = nlohmann::json (Driver::*)(const CommandArgs&);
    static const std::map<std::string, Handler>& handlers();

    nlohmann::json answer(const nlohmann::json& command);

    nlohmann::json scene(const CommandArgs&);
    nlohmann::json load(const CommandArgs&);
    nlohmann::json step(const CommandArgs&);
    nlohmann::json tap(const CommandArgs&);
    nlohmann::json press(const CommandArgs&);
    nlohmann::json move(const CommandArgs&);
    nlohmann::json release(const CommandArgs&);
    nlohmann::json wheel(const CommandArgs&);
    nlohmann::json targets(const CommandArgs&);
    nlohmann::json key(const CommandArgs&);
    nlohmann::json find(const CommandArgs&);
    nlohmann::json tree(const CommandArgs&);
    nlohmann::json get(const CommandArgs&);
    nlohmann::json set(const CommandArgs&);
    nlohmann::json prefGet(const CommandArgs&);
    nlohmann::json prefSet(const CommandArgs&);
    nlohmann::json prefClear(const CommandArgs&);
    nlohmann::json exportSave(const CommandArgs&);
    nlohmann::json importSave(const CommandArgs&);
    nlohmann::json undoImport(const CommandArgs&);
    nlohmann::json clipboard(const CommandArgs&);
    nlohmann::json staticField(const CommandArgs&);
    nlohmann::json clock(const CommandArgs&);
    nlohmann::json focus(const CommandArgs&);
    nlohmann::json opened(const CommandArgs&);
    nlohmann::json ads(const CommandArgs&);
    nlohmann::json screenshot(const CommandArgs&);
    nlohmann::json quit(const CommandArgs&);

    eng::GameObject& object(const CommandArgs& args) const;
    eng::Component& component(const eng::GameObject& obj, const CommandArgs& args) const;
    // "x"/"y" in screen pixels, or the screen point of the object at "path".
    eng::Vec2 point(const CommandArgs& args) const;
    eng::Vec2 screenPointOf(const eng::GameObject& obj) const;
    nlohmann::json hitAt(eng::Vec2 p) const;
    bool gameAskedToQuit() const;  // through the device's quit, as an exit button does
    void settle();                 // a frame of no time: input and due calls run, the clock stays

    eng::Engine& engine_;
    DriverConfig config_;
    bool finished_ = false;
    bool background_ = false;  // "focus" false: the game holds still, as a hidden window does
};

}  // namespace app
