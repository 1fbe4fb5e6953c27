#include "tools/bot/GameLink.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "app/desktop/CommandReplay.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"
#include "app/shared/Driver.h"
#include "engine/Engine.h"

namespace bot {

using nlohmann::json;

GameLink::GameLink(const LinkOptions& options)
    : dt_(options.dt), dataDir_(options.dataDir), tallyFile_(options.tallyFile) {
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
    config.screenshot = &app::writeScreenshot;
    config.dt = options.dt;
    config.dataDir = options.dataDir;
    driver_ = std::make_unique<app::Driver>(*engine_, config);
    if (!options.recordFile.empty()) {
        record_ = std::make_unique<std::ofstream>(options.recordFile);
        if (!*record_) throw std::runtime_error("cannot write the replay " + options.recordFile);
        recordFile_ = options.recordFile;
        header_ = app::botReplayHeader(options.dataDir, options.seed, options.dt, firstDay);
    }
}

void GameLink::writeHeader() {
    if (header_.is_null()) return;
    *record_ << header_.dump() << "\n";
    header_ = nullptr;
}

void GameLink::mark(const std::string& label) {
    if (!record_) return;
    writeHeader();
    *record_
        << json{{"frame", frame_}, {"mark", label}, {"store", app::storeContents(*engine_)}}.dump()
        << "\n";
}

void GameLink::finishRecording() {
    if (!record_) return;
    const json end = app::storeContents(*engine_);
    writeHeader();
    *record_ << json{{"end", end}}.dump() << "\n" << std::flush;
    // A replay the disk did not take must not pass for a kept one.
    const bool kept = bool(*record_);
    record_.reset();
    if (!kept)
        throw std::runtime_error("cannot write the replay " + recordFile_ + ": " +
                                 std::strerror(errno));
}

GameLink::~GameLink() {
    if (!tallyFile_.empty()) std::ofstream(tallyFile_) << tally_.summary().dump(2) << "\n";
}

void GameLink::record(const json& command) {
    const std::string cmd = command.value("cmd", std::string());
    const bool setup = cmd == "pref_set" || cmd == "load";
    if (!setup && !app::isReplayableCommand(cmd)) {
        // The rest only look at the game, except these.
        if (cmd == "set" || cmd == "pref_clear")
            throw std::runtime_error("a replay holds input only: " + command.dump() +
                                     " cannot be recorded");
        return;
    }
    if (setup) {
        // Before the first input the campaign's starting point is set up: whole-number store
        // values, then the scene it begins in.
        const json& value = command.value("value", json());
        const bool storeValue =
            cmd == "pref_set" && !header_.is_null() && !header_.contains("scene") &&
            command.value("type", std::string("int")) == "int" && value.is_number_integer();
        const bool scene = cmd == "load" && !header_.is_null() && command.contains("scene");
        if (storeValue) header_["store"][command["key"].get<std::string>()] = value;
        if (scene) {
            header_["scene"] = command["scene"];
            if (command.contains("level")) header_["level"] = command["level"];
        }
        if (!storeValue && !scene)
            throw std::runtime_error("a replay holds input only: " + command.dump() +
                                     " cannot be recorded once the campaign has begun");
        return;
    }
    writeHeader();
    *record_ << json{{"frame", frame_}, {"input", command}}.dump() << "\n";
}

json GameLink::ask(const json& command) {
    ++commands_;
    const std::string cmd = command.value("cmd", std::string());
    json answer = driver_->handleCommand(command);
    // A refused command changed nothing, so there is nothing to play back. Even the advert
    // state runs a frame of no time, so it is replayed too.
    if (!answer.value("ok", false)) return answer;
    if (record_) record(command);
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
    if (tallyFile_.empty()) {
        time_ = must({{"cmd", "step"}, {"frames", frames}})["time"];
        return time_;
    }
    // Tallied frame by frame: the same frames, so the campaign plays as it would untallied.
    for (long long i = 0; i < frames; ++i) {
        time_ = must({{"cmd", "step"}, {"frames", 1}})["time"];
        tally_.frame(*engine_, dt_);
    }
    return time_;
}

void GameLink::tapAt(double x, double y) {
    if (!tallyFile_.empty()) tally_.press(*engine_, x, y);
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
