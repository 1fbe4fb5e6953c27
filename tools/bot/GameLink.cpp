#include "tools/bot/GameLink.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "app/CommandReplay.h"
#include "app/Driver.h"
#include "app/GameSetup.h"
#include "engine/Engine.h"
#include "app/InputLog.h"

namespace bot {

using nlohmann::json;

GameLink::GameLink(const LinkOptions& options) : dt_(options.dt), dataDir_(options.dataDir) {
    app::Options o;
    o.headless = true;
    o.memoryStore = options.storeFile.empty();
    o.storeFile = options.storeFile;
    o.seed = options.seed;
    o.dt = options.dt;
    o.dataDir = options.dataDir;
    // A fixed first day, so a campaign repeats; the wheel's days are moved by "clock". Its
    // replay carries the day, so it is played back on the same one.
    std::tm firstDay{};
    firstDay.tm_year = 126;
    firstDay.tm_mon = 0;
    firstDay.tm_mday = 5;
    firstDay.tm_hour = 10;
    engine_ = app::makeBotEngine(o, app::Mode::Headless, options.dataDir, nullptr, firstDay);
    std::string error;
    if (!app::startGame(*engine_, o, &error)) throw std::runtime_error(error);
    app::DriverConfig config;
    config.dt = options.dt;
    config.dataDir = options.dataDir;
    driver_ = std::make_unique<app::Driver>(*engine_, config);
    if (!options.recordFile.empty()) {
        record_ = std::make_unique<std::ofstream>(options.recordFile);
        if (!*record_) throw std::runtime_error("cannot write the replay " + options.recordFile);
        *record_ << app::botReplayHeader(options.dataDir, options.seed, options.dt, firstDay).dump()
                 << "\n";
    }
}

void GameLink::mark(const std::string& label) {
    if (!record_) return;
    *record_ << json{{"frame", frame_}, {"mark", label}, {"store", app::storeContents(*engine_)}}.dump() << "\n";
}

void GameLink::finishRecording() {
    if (!record_) return;
    *record_ << json{{"end", app::storeContents(*engine_)}}.dump() << "\n";
    record_.reset();
}

GameLink::~GameLink() = default;

namespace {

// Commands that change the game; the rest only look at it and need no replaying.
bool isInput(const std::string& cmd) {
    static const char* const inputs[] = {"step", "press", "move", "release", "wheel", "key", "tap",
                                         "load", "set", "pref_set", "pref_clear", "clock", "focus", "ads"};
    for (const char* i : inputs)
        if (cmd == i) return true;
    return false;
}

}  // namespace

json GameLink::ask(const json& command) {
    ++commands_;
    const std::string cmd = command.value("cmd", std::string());
    json answer = driver_->handleCommand(command);
    // A refused command changed nothing, so there is nothing to play back. Even the advert
    // state runs a frame of no time, so it is replayed too.
    if (!answer.value("ok", false)) return answer;
    if (record_ && isInput(cmd))
        *record_ << json{{"frame", frame_}, {"input", command}}.dump() << "\n";
    if (cmd == "step") frame_ += command.value("frames", 0LL);
    return answer;
}

json GameLink::must(const json& command) {
    json answer = ask(command);
    if (!answer.value("ok", false))
        throw std::runtime_error(command.dump() + " -> " + answer.value("error", std::string()));
    return answer;
}

json GameLink::fields(const std::string& path, const std::string& component) {
    json answer = ask({{"cmd", "get"}, {"path", path}, {"component", component}});
    return answer.value("ok", false) ? answer["fields"] : json();
}

std::string GameLink::scene() {
    return must({{"cmd", "scene"}})["scene"];
}

bool GameLink::shown(const std::string& name) {
    return !must({{"cmd", "find"}, {"name", name}})["paths"].empty();
}

double GameLink::step(double seconds) {
    if (seconds <= 0) return time_;
    // Whole frames, so that a replay counts them exactly.
    const long long frames = std::max(1LL, std::llround(seconds / dt_));
    time_ = must({{"cmd", "step"}, {"frames", frames}})["time"];
    return time_;
}

void GameLink::tapAt(double x, double y) {
    must({{"cmd", "press"}, {"x", x}, {"y", y}});
    must({{"cmd", "release"}, {"x", x}, {"y", y}});
}

void GameLink::tapWorld(double x, double y) {
    tapAt((x / 15.0 + 0.5) * 1200.0, (0.5 - y / 10.0) * 800.0);
}

bool GameLink::position(const std::string& path, double& x, double& y) {
    json answer = ask({{"cmd", "tree"}, {"path", path}});
    if (!answer.value("ok", false)) return false;
    const json& node = answer["tree"];
    if (!node.contains("position")) return false;
    x = node["position"][0];
    y = node["position"][1];
    return true;
}

}  // namespace bot
