/*
 * Reads a bot campaign's replay, one JSON object per line, and plays it into a running engine.
 * CommandReplay::open checks the header and collects commands and marks up to the end entry.
 * CommandPlayback::before then hands the due commands to a Driver and returns the length of the
 * next frame, or nothing when the entries are used up or the game has parted from the recording.
 * Marks compare the store on the way, and verdict reports on the final store.
 */
#include "app/CommandReplay.h"

#include <cstdio>
#include <fstream>

#include "app/Driver.h"
#include "app/InputLog.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"

namespace app {

using nlohmann::json;

namespace {

// The same bound as the driver's: a step of more is refused there too.
constexpr long long kMaxStepFrames = 1'000'000;

std::string marksWord(size_t n) { return std::to_string(n) + (n == 1 ? " mark" : " marks"); }

std::string dayText(const std::tm& day) {
    // Six numbers of at most 11 characters, five separators and the terminator make 72, so even
    // odd field values fit.
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", day.tm_year + 1900,
                  day.tm_mon + 1, day.tm_mday, day.tm_hour, day.tm_min, day.tm_sec);
    return text;
}

// Only the fields the text holds are set, the rest stay zero, as on the bot's own device.
bool parseDay(const std::string& text, std::tm* day) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char rest = 0;
    // The last %c catches leftovers: a well-formed text converts exactly six values, while
    // anything after the seconds makes seven and a missing part makes fewer.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &rest) != 6)
        return false;
    // A second of 60 passes because std::tm allows for a leap second.
    if (y < 1900 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 ||
        mi < 0 || mi > 59 || s < 0 || s > 60)
        return false;
    *day = std::tm{};
    // std::tm counts years from 1900 and months from 0; dayText adds the same offsets back.
    day->tm_year = y - 1900;
    day->tm_mon = mo - 1;
    day->tm_mday = d;
    day->tm_hour = h;
    day->tm_min = mi;
    day->tm_sec = s;
    return true;
}

// "R1-33" names the first attempt, "R1-33/2" the second.
bool sameMark(const std::string& recorded, const std::string& asked) {
    if (asked.find('/') != std::string::npos) return recorded == asked;
    return recorded == asked + "/1";
}

}  // namespace

// CommandReplay::open depends on all three added keys: the kind tells the two sorts of replay
// apart, and a header whose dt or day cannot be read is refused.
json botReplayHeader(const std::string& dataDir, uint64_t seed, float dt, const std::tm& firstDay) {
    json header = replayHeader(dataDir, seed);
    header["kind"] = "bot";
    header["dt"] = dt;
    header["day"] = dayText(firstDay);
    return header;
}

bool CommandReplay::open(const std::string& file, const std::string& dataDir, std::string* error) {
    file_ = file;
    std::ifstream in(file);
    json header;
    if (!readReplayHeader(in, file, dataDir, &header, error)) return false;
    if (!isBotReplay(header)) {
        *error = file + " is not a bot campaign's replay (a desktop recording, or a campaign "
                        "recorded before its replays named their first day)";
        return false;
    }
    // header is not const, so a missing key turns into null here and fails the type checks below.
    const json& dt = header["dt"];
    if (!dt.is_number() || !(dt.get<double>() >= 0.001 && dt.get<double>() <= 1) ||
        !header["day"].is_string() || !parseDay(header["day"].get<std::string>(), &firstDay_)) {
        *error = file + " has a damaged header (its frame length or first day cannot be read)";
        return false;
    }
    // readReplayHeader has already made sure that the seed is an unsigned number.
    seed_ = header["seed"].get<uint64_t>();
    dt_ = dt.get<float>();
    std::string line;
    for (int number = 2; std::getline(in, line); ++number) {
        // With exceptions turned off, a broken line gives a discarded value, which is no object
        // and so ends in the error below.
        json entry = json::parse(line, nullptr, false);
        const bool framed = entry.is_object() && entry.contains("frame") &&
                            entry["frame"].is_number_integer() && entry["frame"].get<long long>() >= 0;
        // The end entry needs no frame, and nothing after it is read. A file without one still
        // opens.
        if (entry.is_object() && entry.contains("end")) {
            end_ = entry["end"];
            break;
        }
        // An input has to be an object, because a null command is what marks an entry as a mark in
        // findMark, marksHint and before.
        if (framed && entry.contains("input") && entry["input"].is_object()) {
            entries_.push_back({number, entry["frame"].get<long long>(), entry["input"], "", nullptr});
        } else if (framed && entry.contains("mark") && entry["mark"].is_string()) {
            entries_.push_back(
                {number, entry["frame"].get<long long>(), nullptr, entry["mark"], entry.value("store", json())});
        } else {
            *error = file + " line " + std::to_string(number) + " is unreadable";
            return false;
        }
    }
    return true;
}

std::optional<size_t> CommandReplay::findMark(const std::string& label) const {
    // The index counts all entries, commands as well as marks, and the first match wins.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].command.is_null() && sameMark(entries_[i].mark, label)) return i;
    return std::nullopt;
}

std::string CommandReplay::marksHint() const {
    std::vector<std::string> marks;
    for (const ReplayEntry& e : entries_)
        if (e.command.is_null()) marks.push_back(e.mark);
    if (marks.empty()) return "it has no marks (it was recorded before level attempts were marked)";
    return "it has " + marksWord(marks.size()) + ", from " + marks.front() + " to " + marks.back() +
           " (restaurant-level/attempt; a level alone means its first attempt)";
}

CommandPlayback::CommandPlayback(const CommandReplay& replay, eng::Engine& engine,
                                 const std::string& dataDir, std::optional<size_t> hurryTo)
    : replay_(replay), engine_(engine), hurryTo_(hurryTo) {
    // The driver gets the recording's frame length, the same one that before returns to the
    // caller.
    DriverConfig config;
    config.dt = replay.dt();
    config.dataDir = dataDir;
    driver_ = std::make_unique<Driver>(engine, config);
}

// Driver is a complete type here, which std::unique_ptr needs to delete it.
CommandPlayback::~CommandPlayback() = default;

// Parting is final: once parted_ has text, before returns nothing and verdict gives this text.
void CommandPlayback::part(const ReplayEntry& at, const std::string& why) {
    parted_ = replay_.file() + " line " + std::to_string(at.line) + ": " + why +
              "; the replay no longer matches the game";
}

std::optional<float> CommandPlayback::before(uint64_t frame, eng::Engine&, float, float) {
    // The bot pressed at points of its 1200x800 view and its drags lift by pixels of it: the
    // game sees that view whatever the window's size (the picture does not depend on it).
    engine_.camera().setScreenSize(eng::kReferenceScreenWidth, eng::kReferenceScreenHeight);
    if (!parted_.empty()) return std::nullopt;
    // The rest of a step runs before any further entry is read. A step of 3 returns its first
    // frame when it is read and leaves 2 here for the next two calls.
    if (stepFrames_ > 0) {
        --stepFrames_;
        return replay_.dt();
    }
    const auto& entries = replay_.entries();
    while (next_ < entries.size()) {
        const ReplayEntry& e = entries[next_++];
        // The match must be exact: a difference either way means that the game and the recording
        // have not run the same number of frames.
        if (e.frame != static_cast<long long>(frame)) {
            part(e, "the game is at frame " + std::to_string(frame) + ", the input was at " +
                        std::to_string(e.frame));
            return std::nullopt;
        }
        if (e.command.is_null()) {
            // A mark sends nothing to the game. Comparing the whole store here reports a
            // difference near the place where it arose, not just at the end.
            const json reached = storeContents(engine_);
            if (reached != e.store) {
                part(e, "at mark " + e.mark + " the store differs from the recording: " +
                            (e.store.is_object() ? storeDifferences(e.store, reached)
                                                 : std::string("the recording holds no store there")));
                return std::nullopt;
            }
            ++marksMatched_;
            continue;
        }
        // A step by frames is the caller's frames, so a window shows each of them.
        const json& frames = e.command.value("frames", json());
        if (e.command.contains("cmd") && e.command["cmd"] == "step" && frames.is_number_integer()) {
            const long long n = frames.get<long long>();
            if (n < 0 || n > kMaxStepFrames) {
                part(e, "a step of " + std::to_string(n) + " frames was refused");
                return std::nullopt;
            }
            // What the driver would refuse (the game in the background) it refuses here too,
            // without running a frame.
            const json probe = driver_->handleCommand({{"cmd", "step"}, {"frames", 0}});
            if (!probe.value("ok", false)) {
                part(e, "it was refused (" + probe.value("error", std::string()) + ")");
                return std::nullopt;
            }
            // A step of 0 has no frame to return, so the next entry is read within the same call.
            if (n == 0) continue;
            stepFrames_ = n - 1;
            return replay_.dt();
        }
        // Other commands, including a step without a whole number of frames, go to the driver as
        // recorded. An answer without a true ok ends the replay.
        const json answer = driver_->handleCommand(e.command);
        if (!answer.value("ok", false)) {
            part(e, "it was refused (" + answer.value("error", std::string()) + ")");
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// This does not look at entries still to be played, so the answer counts once before has returned
// nothing. A recording without an end entry is never the same.
bool CommandPlayback::sameAsRecorded(eng::Engine& engine) const {
    return parted_.empty() && !replay_.end().is_null() && storeContents(engine) == replay_.end();
}

std::string CommandPlayback::verdict(eng::Engine& engine) const {
    if (!parted_.empty()) return parted_;
    std::string out = storeVerdict(replay_.end(), engine);
    if (marksMatched_ > 0)
        out += ", and the store at each of its " + marksWord(size_t(marksMatched_));
    return out;
}

}  // namespace app
