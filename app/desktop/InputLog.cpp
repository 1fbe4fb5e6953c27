/*
 * Writes a run as lines of JSON and turns such a file back into the same run. InputRecorder puts
 * down a header, then each frame's inputs followed by the line with that frame's length, and last
 * the store contents. InputReplay checks and loads the recording before anything is played, then
 * before() feeds the engine one frame's inputs per call. The frame numbers written are not read
 * back: a dt line claims whatever inputs stand ahead of it, so inputs must be recorded before
 * their frame.
 */
#include "app/desktop/InputLog.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

#include "app/shared/Driver.h"
#include "app/shared/Options.h"
#include "engine/Engine.h"
#include "engine/JsonLimits.h"
#include "engine/RegularFile.h"

namespace app {

using nlohmann::json;

namespace {

// Written into each header and compared on reading, so raising it makes older files be refused as
// no replay at all.
constexpr int kFormat = 1;
// A press may land off the window while a drag holds it; never this far.
constexpr double kMaxViewShare = 1000;

}  // namespace

std::string levelFileDigest(const std::string& dataDir) {
    // "missing" stands for any failed read, not only an absent file, and two failed reads compare
    // as equal digests.
    const auto bytes = eng::readRegularFile(dataDir + "/JasonTesting.json", eng::kMaxDataFileBytes);
    if (!bytes) return "missing";
    uint64_t h = 1469598103934665603ull;  // FNV-1a: enough to tell one level file from another
    // The product wraps modulo 2^64, as the hash expects. Reading the bytes as unsigned char keeps
    // those above 127 from being sign-extended before the xor.
    for (unsigned char c : *bytes) h = (h ^ c) * 1099511628211ull;
    // Sixteen padded hex digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

json storeContents(eng::Engine& engine) {
    json out = json::object();
    // Each value keeps its own type in the JSON, so the number 1 and the text "1" stay different
    // when two stores are compared.
    for (const auto& [key, value] : engine.store().contents())
        std::visit([&out, &key = key](const auto& v) { out[key] = v; }, value);
    return out;
}

std::string storeDifferences(const json& recorded, const json& reached) {
    // Every key of either side: a key one of them holds and the other never wrote counts too.
    json keys = recorded.is_object() ? recorded : json::object();
    // update() overwrites the values of shared keys, which does no harm as only the key names of
    // this union are used.
    if (reached.is_object()) keys.update(reached);
    std::string out;
    // For example, {"totalCoins":5} recorded and {"totalCoins":7,"totalGems":1} reached give
    // "totalCoins 5 recorded, 7 now, totalGems absent recorded, 1 now".
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // A key missing on one side reads as null, so it also equals a key that the other side
        // holds as null.
        const json was = recorded.is_object() ? recorded.value(it.key(), json()) : json();
        const json now = reached.is_object() ? reached.value(it.key(), json()) : json();
        if (was != now)
            out += (out.empty() ? "" : ", ") + it.key() + " " +
                   (was.is_null() ? "absent" : was.dump()) + " recorded, " +
                   (now.is_null() ? "absent" : now.dump()) + " now";
    }
    return out;
}

std::string storeVerdict(const json& recorded, eng::Engine& engine) {
    // InputReplay leaves its end_ null until it meets an end line, so a recording that was cut
    // short arrives here.
    if (recorded.is_null()) return "the replay ended before its recording did: nothing to compare";
    json reached = storeContents(engine);
    if (reached == recorded)
        return "the replay reached the recorded store: " +
               std::to_string(reached.value("totalCoins", 0)) + " coins, " +
               std::to_string(reached.value("totalGems", 0)) + " gems";
    return "the replay ended with other store contents than recorded: " +
           storeDifferences(recorded, reached);
}

json replayHeader(const std::string& dataDir, uint64_t seed) {
    return {{"replay", kFormat},
            {"version", COUNTER_RUSH_VERSION},
            {"levels", levelFileDigest(dataDir)},
            {"seed", seed}};
}

bool readReplayHeader(std::istream& in, const std::string& file, const std::string& dataDir,
                      json* header, std::string* error) {
    std::string line;
    if (!in || !std::getline(in, line)) {
        *error = "cannot read the replay " + file;
        return false;
    }
    *header = parseReplayLine(line);
    const json& h = *header;
    // Any field may be of any type in a file from outside: each is looked at before it is read.
    auto text = [&h](const char* key) {
        const auto it = h.find(key);
        return it != h.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // The order matters: operator[] on a const json needs an object that holds the key, so
    // is_object() and contains() must come first.
    if (!h.is_object() || !h.contains("replay") || h["replay"] != kFormat || !h.contains("seed") ||
        !h["seed"].is_number_unsigned()) {
        *error = file + " is not a Counter Rush replay";
        return false;
    }
    if (text("version") != COUNTER_RUSH_VERSION) {
        *error = file + " was recorded by version " +
                 (text("version").empty() ? "?" : text("version")) +
                 " of the game, this is version " COUNTER_RUSH_VERSION "; it cannot be played back";
        return false;
    }
    if (text("levels") != levelFileDigest(dataDir)) {
        *error = file + " was recorded against another level file than " + dataDir +
                 "/JasonTesting.json (the levels have changed since); it cannot be played back";
        return false;
    }
    return true;
}

bool isBotReplay(const json& header) {
    // Desktop headers carry no kind, so a header without one counts as a desktop recording.
    return header.is_object() && header.contains("kind") && header["kind"] == "bot";
}

std::optional<std::string> readReplayFile(const std::string& file, std::string* error) {
    std::string problem;
    auto text = eng::readRegularFile(file, kMaxReplayBytes, &problem);
    if (!text) *error = "cannot read the replay " + file + ": " + problem;
    return text;
}

json parseReplayLine(const std::string& line) {
    // A parse error becomes a discarded value, for which is_object() is false, so callers need one
    // test for bad text and for JSON of the wrong shape.
    try {
        return eng::parseBoundedJson(line);
    } catch (const std::exception&) {
        return json(json::value_t::discarded);
    }
}

std::string replayLineError(const std::string& file, int line, const std::string& why) {
    return file + " line " + std::to_string(line) + ": " + why;
}

bool InputRecorder::open(const std::string& file, const std::string& dataDir, uint64_t seed,
                         std::string* error, const std::string& scene, int level) {
    file_ = file;
    // check() keeps the first failure it sees, so a message left from an earlier recording would
    // make this one count as failed.
    failure_.clear();
    out_.open(file);
    if (!out_) {
        *error = "cannot write the recording " + file + ": " + std::strerror(errno);
        return false;
    }
    json header = replayHeader(dataDir, seed);
    if (!scene.empty()) header["scene"] = scene;
    // A scene or level left out here is read back by InputReplay::read as "" or 0.
    if (level > 0) header["level"] = level;
    // Written through at once: a disk that cannot take the header says so before the run.
    out_ << header.dump() << "\n" << std::flush;
    check();
    if (!failure_.empty()) {
        *error = failure_;
        // Closing makes active() false, so later input() and frame() calls write nothing. failure_
        // stays set, and finish() would still report it.
        out_.close();
        return false;
    }
    return true;
}

void InputRecorder::check() {
    // Called straight after a write, since a later library call may change errno. The stream stays
    // in its failed state, so the test on failure_ is what preserves the first reason.
    if (!out_ && failure_.empty())
        failure_ = "cannot write the recording " + file_ + ": " + std::strerror(errno);
}

void InputRecorder::input(uint64_t frame, const LoggedInput& in) {
    if (!active()) return;
    // Not flushed, so a full disk may only show at a later write or in finish().
    out_
        << json{{"frame", frame}, {"input", in.kind}, {"x", in.x}, {"y", in.y}, {"value", in.value}}
               .dump()
        << "\n";
    check();
}

void InputRecorder::frame(uint64_t frame, float dt) {
    if (!active()) return;
    // The float widens to a JSON double without loss and is written with enough digits to come
    // back the same, so the replay steps by exactly this length.
    out_ << json{{"frame", frame}, {"dt", dt}}.dump() << "\n";
    check();
}

bool InputRecorder::finish(eng::Engine& engine, std::string* error) {
    if (active()) {
        out_ << json{{"end", storeContents(engine)}}.dump() << "\n" << std::flush;
        check();
        // Closing writes out what is still buffered and can itself fail, hence the second check
        // after it.
        out_.close();
        check();
    }
    // Without a recording nothing was noted, so finish() succeeds and writes nothing.
    if (failure_.empty()) return true;
    *error = failure_ + "; the run was not recorded whole";
    return false;
}

bool InputReplay::open(const std::string& file, const std::string& dataDir, std::string* error) {
    const auto text = readReplayFile(file, error);
    if (!text) return false;
    std::istringstream in(*text);
    return read(in, file, dataDir, error);
}

namespace {

// A number of a recorded input, finite and within [-limit, limit]; nullopt otherwise.
std::optional<float> inputNumber(const json& entry, const char* key, double limit) {
    const auto it = entry.find(key);
    // An absent field counts as 0, so a "back" line needs no position.
    if (it == entry.end()) return 0.0f;
    if (!it->is_number() || !std::isfinite(it->get<double>()) ||
        std::fabs(it->get<double>()) > limit)
        return std::nullopt;
    return it->get<float>();
}

// Why a recorded input cannot be played, or "" when it can.
std::string inputProblem(const LoggedInput& in) {
    static const std::set<std::string> kinds = {"press", "move", "release", "wheel",
                                                "back",  "key",  "focus"};
    if (!kinds.count(in.kind))
        return "\"" + in.kind +
               "\" is not an input a recording may hold (press, move, release, "
               "wheel, back, key, focus)";
    if (in.kind == "wheel" && std::fabs(in.value) > kMaxWheelNotches)
        return "a wheel turn of " + std::to_string(in.value) + " notches is out of range";
    // A fraction such as 2.5 differs from its floor and is refused here; the cast in before()
    // would cut it to 2.
    if (in.kind == "key" &&
        (in.value != std::floor(in.value) || in.value < 1 || in.value > eng::Input::kFunctionKeys))
        return "key " + std::to_string(in.value) + " is not a function key";
    if (in.kind == "focus" && in.value != 0 && in.value != 1) return "focus must be 0 or 1";
    return "";
}

}  // namespace

bool InputReplay::read(std::istream& in, const std::string& file, const std::string& dataDir,
                       std::string* error) {
    // A second read() starts afresh, and end_ goes back to null so that a file without an end line
    // can be told apart.
    frames_.clear();
    end_ = nullptr;
    json header;
    if (!readReplayHeader(in, file, dataDir, &header, error)) return false;
    if (isBotReplay(header)) {
        *error = file + " is a bot campaign's replay, not a desktop recording";
        return false;
    }
    // With a json default, value() hands back the field whatever its type; a string default would
    // throw on a number. The const reference keeps the returned temporary alive.
    const json& scene = header.value("scene", json(""));
    const json& level = header.value("level", json(0));
    // The range is tested at full width, before level_ takes the number as an int.
    if (!scene.is_string() || !level.is_number_integer() || level.get<long long>() < 0 ||
        level.get<long long>() > kMaxLevelNumber) {
        *error = file + " has a damaged header (its scene or level cannot be read)";
        return false;
    }
    seed_ = header["seed"].get<uint64_t>();
    scene_ = scene.get<std::string>();
    level_ = level.get<int>();
    // Holds inputs until the next dt line claims them. Those with no frame after them are dropped.
    std::vector<LoggedInput> pending;
    std::string line;
    for (int number = 2; std::getline(in, line); ++number) {
        // Emptying frames_ makes done(0) true, so nothing of a refused file can be played. Seed,
        // scene and level keep what the header gave.
        auto refuse = [&](const std::string& why) {
            *error = replayLineError(file, number, why);
            frames_.clear();
            return false;
        };
        const json entry = parseReplayLine(line);
        if (!entry.is_object()) return refuse("unreadable");
        // Reading stops at the end line. A file that runs out without one still loads, and its
        // frames can be played.
        if (entry.contains("end")) {
            if (!entry["end"].is_object())
                return refuse("the recorded store at the end is not an object");
            end_ = entry["end"];
            break;
        }
        if (entry.contains("input")) {
            const auto x = inputNumber(entry, "x", kMaxViewShare),
                       y = inputNumber(entry, "y", kMaxViewShare);
            const auto value = inputNumber(entry, "value", 1e6);
            // The optionals are tested before the next line dereferences them, which would be
            // undefined on an empty one.
            if (!entry["input"].is_string() || !x || !y || !value) return refuse("unreadable");
            LoggedInput input{entry["input"].get<std::string>(), *x, *y, *value};
            if (std::string why = inputProblem(input); !why.empty()) return refuse(why);
            pending.push_back(std::move(input));
            continue;
        }
        if (!entry.contains("dt")) return refuse("unreadable");
        const json& dt = entry["dt"];
        // The first frame of a run is 0 long; none is longer than --dt allows.
        if (!dt.is_number() || !(dt.get<double>() >= 0 && dt.get<double>() <= kMaxDt))
            return refuse("a frame of " + dt.dump() + " seconds is out of range (0 to " +
                          std::to_string(int(kMaxDt)) + ")");
        frames_.push_back({dt.get<float>(), std::move(pending)});
        // A moved-from vector has an unspecified state; clear() makes it surely empty for the next
        // frame.
        pending.clear();
    }
    return true;
}

std::optional<float> InputReplay::before(uint64_t frame, eng::Engine& engine, float viewW,
                                         float viewH) {
    // Also guards inputs() and dt(), which index frames_ without a bounds check.
    if (done(frame)) return std::nullopt;
    eng::Input& input = engine.input();
    for (const LoggedInput& in : inputs(frame)) {
        // A share of 0.25 lands at 320 in a view 1280 wide and at 200 in one 800 wide.
        const float x = in.x * viewW, y = in.y * viewH;
        if (in.kind == "press") input.press(x, y);
        if (in.kind == "move") input.move(x, y);
        if (in.kind == "release") input.release(x, y);
        if (in.kind == "wheel") input.wheel(x, y, in.value);
        if (in.kind == "back") input.back();
        if (in.kind == "key") input.functionKey(static_cast<int>(in.value));
        // A focus value of 0 pauses the game and 1 resumes it; read() let no other value through.
        if (in.kind == "focus") engine.applicationPaused(in.value == 0);
    }
    return dt(frame);
}

std::string InputReplay::verdict(eng::Engine& engine) const {
    return storeVerdict(end_, engine);
}

}  // namespace app
