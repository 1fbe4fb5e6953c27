#include "app/InputLog.h"

#include <cstdio>
#include <sstream>

#include "engine/Engine.h"

namespace app {

using nlohmann::json;

namespace {

constexpr int kFormat = 1;

// Defaults as the game's own table has them: a key never written reads as its default.
const std::pair<const char*, int> kSummaryKeys[] = {
    {"totalCoins", 0}, {"totalGems", 0}, {"totalXP", 0}, {"subXP", 0},
    {"Level_Locking", 1}, {"t2Level_Locking", 1}, {"t2lock", 0}};

}  // namespace

std::string levelFileDigest(const std::string& dataDir) {
    std::ifstream in(dataDir + "/JasonTesting.json", std::ios::binary);
    if (!in) return "missing";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    uint64_t h = 1469598103934665603ull;  // FNV-1a: enough to tell one level file from another
    for (unsigned char c : bytes.str()) h = (h ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

json storeContents(eng::Engine& engine) {
    json out = json::object();
    for (const auto& [key, def] : kSummaryKeys) out[key] = engine.store().getInt(key, def);
    for (int level = 1; level <= 40; ++level)
        for (const char* prefix : {"Level_Rating", "t2Level_Rating"}) {
            const std::string key = prefix + std::to_string(level);
            out[key] = engine.store().getInt(key, 0);
        }
    return out;
}

bool InputRecorder::open(const std::string& file, const std::string& dataDir, uint64_t seed,
                         std::string* error) {
    out_.open(file);
    if (!out_) {
        *error = "cannot write the recording " + file;
        return false;
    }
    out_ << json{{"replay", kFormat}, {"version", COUNTER_RUSH_VERSION},
                 {"levels", levelFileDigest(dataDir)}, {"seed", seed}}
                .dump()
         << "\n";
    return true;
}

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
    out_ << json{{"end", storeContents(engine)}}.dump() << "\n";
    out_.close();
}

std::optional<uint64_t> replaySeed(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    json header = json::parse(line, nullptr, false);
    if (!header.is_object() || !header["seed"].is_number_unsigned()) return std::nullopt;
    return header["seed"].get<uint64_t>();
}

bool InputReplay::open(const std::string& file, const std::string& dataDir, std::string* error) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) {
        *error = "cannot read the replay " + file;
        return false;
    }
    json header = json::parse(line, nullptr, false);
    if (!header.is_object() || header.value("replay", 0) != kFormat) {
        *error = file + " is not a Counter Rush replay";
        return false;
    }
    if (header.value("version", std::string()) != COUNTER_RUSH_VERSION) {
        *error = file + " was recorded by version " + header.value("version", std::string("?")) +
                 " of the game, this is version " COUNTER_RUSH_VERSION "; it cannot be played back";
        return false;
    }
    if (header.value("levels", std::string()) != levelFileDigest(dataDir)) {
        *error = file + " was recorded against another level file than " + dataDir +
                 "/JasonTesting.json (the levels have changed since); it cannot be played back";
        return false;
    }
    seed_ = header.value("seed", uint64_t(0));
    std::vector<LoggedInput> pending;
    for (int number = 2; std::getline(in, line); ++number) {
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
        frames_.push_back({entry.value("dt", 0.0f), std::move(pending)});
        pending.clear();
    }
    return true;
}

std::string InputReplay::verdict(eng::Engine& engine) const {
    if (end_.is_null()) return "the replay ended before its recording did: nothing to compare";
    json reached = storeContents(engine);
    if (reached == end_)
        return "the replay reached the recorded store: " + std::to_string(reached["totalCoins"].get<int>()) +
               " coins, " + std::to_string(reached["totalGems"].get<int>()) + " gems";
    std::string out = "the replay ended with other store contents than recorded:";
    for (auto it = end_.begin(); it != end_.end(); ++it)
        if (reached[it.key()] != it.value())
            out += " " + it.key() + " " + it.value().dump() + " recorded, " + reached[it.key()].dump() + " now;";
    return out;
}

}  // namespace app
