/*
 * Writes and reads desktop recordings, one JSON object per line, and holds the header checks and
 * store comparisons that bot replays share. The header ties a recording to the game version, the
 * level file and the seed; then come the inputs, each group followed by the length of its frame,
 * and finally the store's contents. InputRecorder writes in that order and InputReplay::open
 * relies on it to rebuild the frames. before feeds them to the engine, and verdict compares the
 * stores.
 */
#include "app/InputLog.h"

#include <cstdio>
#include <sstream>

#include "engine/Engine.h"

namespace app {

using nlohmann::json;

namespace {

// Written as the header's "replay" value; readReplayHeader refuses any other number.
constexpr int kFormat = 1;

}  // namespace

std::string levelFileDigest(const std::string& dataDir) {
    // Binary mode keeps line ends as they are in the file, so the digest covers its exact bytes.
    std::ifstream in(dataDir + "/JasonTesting.json", std::ios::binary);
    if (!in) return "missing";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    uint64_t h = 1469598103934665603ull;  // FNV-1a: enough to tell one level file from another
    // Unsigned arithmetic wraps at 64 bits, which the hash relies on, and unsigned char keeps
    // bytes above 127 from turning negative.
    for (unsigned char c : bytes.str()) h = (h ^ c) * 1099511628211ull;
    // 64 bits print as 16 hexadecimal digits, and the terminator makes 17.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

json storeContents(eng::Engine& engine) {
    json out = json::object();
    // Each value keeps its own type in the JSON. The key is captured through an initializer
    // because C++17 lambdas cannot capture a structured binding by name.
    for (const auto& [key, value] : engine.store().contents())
        std::visit([&out, &key = key](const auto& v) { out[key] = v; }, value);
    return out;
}

std::string storeDifferences(const json& recorded, const json& reached) {
    // Every key of either side: a key one of them holds and the other never wrote counts too.
    json keys = recorded.is_object() ? recorded : json::object();
    // update also overwrites values, but keys serves only for its names; both values are looked up
    // again in the loop.
    if (reached.is_object()) keys.update(reached);
    std::string out;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // A key that one side lacks reads as null and prints as absent. With totalCoins recorded
        // as 120 and now 90, the text is "totalCoins 120 recorded, 90 now".
        const json was = recorded.is_object() ? recorded.value(it.key(), json()) : json();
        const json now = reached.is_object() ? reached.value(it.key(), json()) : json();
        if (was != now)
            out += (out.empty() ? "" : ", ") + it.key() + " " + (was.is_null() ? "absent" : was.dump()) +
                   " recorded, " + (now.is_null() ? "absent" : now.dump()) + " now";
    }
    return out;
}

std::string storeVerdict(const json& recorded, eng::Engine& engine) {
    // A null here means that no end entry was read, so there is no store to compare with.
    if (recorded.is_null()) return "the replay ended before its recording did: nothing to compare";
    json reached = storeContents(engine);
    if (reached == recorded)
        return "the replay reached the recorded store: " +
               std::to_string(reached.value("totalCoins", 0)) + " coins, " +
               std::to_string(reached.value("totalGems", 0)) + " gems";
    return "the replay ended with other store contents than recorded: " + storeDifferences(recorded, reached);
}

// The seed goes in as an unsigned number, which readReplayHeader demands when it reads the header
// back.
json replayHeader(const std::string& dataDir, uint64_t seed) {
    return {{"replay", kFormat}, {"version", COUNTER_RUSH_VERSION}, {"levels", levelFileDigest(dataDir)},
            {"seed", seed}};
}

bool readReplayHeader(std::istream& in, const std::string& file, const std::string& dataDir,
                      json* header, std::string* error) {
    std::string line;
    // Testing the stream here also covers a file that failed to open, so callers pass theirs on
    // unchecked.
    if (!in || !std::getline(in, line)) {
        *error = "cannot read the replay " + file;
        return false;
    }
    *header = json::parse(line, nullptr, false);
    const json& h = *header;
    // The order matters: value throws on anything but an object, and [] on a const object needs
    // the key to be there.
    if (!h.is_object() || h.value("replay", 0) != kFormat || !h.contains("seed") ||
        !h["seed"].is_number_unsigned()) {
        *error = file + " is not a Counter Rush replay";
        return false;
    }
    if (h.value("version", std::string()) != COUNTER_RUSH_VERSION) {
        *error = file + " was recorded by version " + h.value("version", std::string("?")) +
                 " of the game, this is version " COUNTER_RUSH_VERSION "; it cannot be played back";
        return false;
    }
    if (h.value("levels", std::string()) != levelFileDigest(dataDir)) {
        *error = file + " was recorded against another level file than " + dataDir +
                 "/JasonTesting.json (the levels have changed since); it cannot be played back";
        return false;
    }
    return true;
}

// InputRecorder writes no kind, so a header without one counts as a desktop recording.
bool isBotReplay(const json& header) {
    return header.is_object() && header.value("kind", std::string()) == "bot";
}

bool InputRecorder::open(const std::string& file, const std::string& dataDir, uint64_t seed,
                         std::string* error, const std::string& scene, int level) {
    out_.open(file);
    if (!out_) {
        *error = "cannot write the recording " + file;
        return false;
    }
    json header = replayHeader(dataDir, seed);
    // Scene and level are written only when given; InputReplay::open reads a missing one as an
    // empty name or 0.
    if (!scene.empty()) header["scene"] = scene;
    if (level > 0) header["level"] = level;
    out_ << header.dump() << "\n";
    return true;
}

// A frame's inputs must be written before its frame line, since the reader gives them to the next
// line that has a dt.
void InputRecorder::input(uint64_t frame, const LoggedInput& in) {
    if (!active()) return;
    out_ << json{{"frame", frame}, {"input", in.kind}, {"x", in.x}, {"y", in.y}, {"value", in.value}}.dump()
         << "\n";
}

void InputRecorder::frame(uint64_t frame, float dt) {
    if (active()) out_ << json{{"frame", frame}, {"dt", dt}}.dump() << "\n";
}

void InputRecorder::finish(eng::Engine& engine) {
    if (!active()) return;
    // This entry has to come last, because the reader stops at it.
    out_ << json{{"end", storeContents(engine)}}.dump() << "\n";
    out_.close();
}

bool InputReplay::open(const std::string& file, const std::string& dataDir, std::string* error) {
    std::ifstream in(file);
    json header;
    if (!readReplayHeader(in, file, dataDir, &header, error)) return false;
    if (isBotReplay(header)) {
        *error = file + " is a bot campaign's replay, not a desktop recording";
        return false;
    }
    // A field of the wrong type (a damaged or hand-made file) is refused, never thrown.
    int number = 1;
    try {
        seed_ = header["seed"].get<uint64_t>();
        scene_ = header.value("scene", std::string());
        level_ = header.value("level", 0);
        // Inputs wait here until a dt line closes their frame: a press, a move and then a dt make
        // one frame with two inputs. Inputs after the last dt line belong to no frame and are
        // dropped.
        std::vector<LoggedInput> pending;
        std::string line;
        for (number = 2; std::getline(in, line); ++number) {
            json entry = json::parse(line, nullptr, false);
            const bool known = entry.is_object() && (entry.contains("end") || entry.contains("dt") ||
                                                     entry.contains("input"));
            if (!known) {
                *error = file + " line " + std::to_string(number) + " is unreadable";
                return false;
            }
            if (entry.contains("end")) {
                end_ = entry["end"];
                break;
            }
            if (entry.contains("input")) {
                pending.push_back({entry.value("input", std::string()), entry.value("x", 0.0f),
                                   entry.value("y", 0.0f), entry.value("value", 0.0f)});
                continue;
            }
            // The frame numbers in the file are not read: a frame is known by its place among the
            // dt lines.
            frames_.push_back({entry.value("dt", 0.0f), std::move(pending)});
            // A moved-from vector has unspecified contents, so it is emptied explicitly before the
            // next frame's inputs.
            pending.clear();
        }
    } catch (const json::exception&) {
        *error = file + " line " + std::to_string(number) + " is unreadable";
        return false;
    }
    return true;
}

std::optional<float> InputReplay::before(uint64_t frame, eng::Engine& engine, float viewW,
                                         float viewH) {
    if (done(frame)) return std::nullopt;
    eng::Input& input = engine.input();
    for (const LoggedInput& in : inputs(frame)) {
        // Points are stored as shares of the view: 0.5 in a view 1200 wide gives 600.
        const float x = in.x * viewW, y = in.y * viewH;
        if (in.kind == "press") input.press(x, y);
        if (in.kind == "move") input.move(x, y);
        if (in.kind == "release") input.release(x, y);
        if (in.kind == "wheel") input.wheel(x, y, in.value);
        if (in.kind == "back") input.back();
        if (in.kind == "key") input.functionKey(static_cast<int>(in.value));
        // A focus value of 0 pauses the application, and any other value resumes it.
        if (in.kind == "focus") engine.applicationPaused(in.value == 0);
    }
    return dt(frame);
}

std::string InputReplay::verdict(eng::Engine& engine) const { return storeVerdict(end_, engine); }

}  // namespace app
