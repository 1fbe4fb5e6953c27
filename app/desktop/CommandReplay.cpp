/*
 * Reads a recorded campaign and plays it on an engine, comparing the game's store with the
 * recorded one along the way. CommandReplay checks the header and the lines up to the end record
 * while reading, so playback can parse the kept text without checking its shape again.
 * CommandPlayback first puts the engine at the recorded start; its before is then called ahead of
 * each frame, runs the commands due through the Driver and answers with a frame length, or with
 * nothing when play is over. The first mismatch fills parted_, which stops play for good and
 * becomes the verdict.
 */
#include "app/desktop/CommandReplay.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "app/desktop/InputLog.h"
#include "app/shared/Driver.h"
#include "app/shared/Options.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/JsonLimits.h"

namespace app {

using nlohmann::json;

namespace {

std::string marksWord(size_t n) {
    return std::to_string(n) + (n == 1 ? " mark" : " marks");
}

// Writes the form parseDay reads back, such as "2024-05-01 10:00:00".
std::string dayText(const std::tm& day) {
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", day.tm_year + 1900,
                  day.tm_mon + 1, day.tm_mday, day.tm_hour, day.tm_min, day.tm_sec);
    return text;
}

// Only the fields the text holds are set, the rest stay zero, as on the bot's own device.
bool parseDay(const std::string& text, std::tm* day) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char rest = 0;
    // The last %c is there to fail: exactly six conversions means nothing follows the seconds,
    // while "10:00:00x" makes seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &rest) != 6)
        return false;
    if (y < 1900 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 60)
        return false;
    *day = std::tm{};
    // std::tm counts years from 1900 and months from 0, so 2024-05 is stored as 124 and 4.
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
    // Comparing whole labels keeps "R1-33" from matching "R1-33/10", which a prefix test would
    // accept.
    if (asked.find('/') != std::string::npos) return recorded == asked;
    return recorded == asked + "/1";
}

}  // namespace

json botReplayHeader(const std::string& dataDir, uint64_t seed, float dt, const std::tm& firstDay) {
    json header = replayHeader(dataDir, seed);
    header["kind"] = "bot";
    header["dt"] = dt;
    header["day"] = dayText(firstDay);
    return header;
}

bool isReplayableCommand(const std::string& cmd) {
    // "load" is not in the set: a starting scene comes from the header, and CommandPlayback gives
    // that command to the driver itself.
    static const std::set<std::string> kInputs = {"step",  "press", "move",  "release", "tap",
                                                  "wheel", "key",   "focus", "clock",   "ads"};
    return kInputs.count(cmd) > 0;
}

bool CommandReplay::open(const std::string& file, const std::string& dataDir, std::string* error) {
    const auto text = readReplayFile(file, error);
    if (!text) return false;
    std::istringstream in(*text);
    return read(in, file, dataDir, error);
}

namespace {

// Why the header's starting point cannot be used, or "".
std::string startProblem(const json& header) {
    // A missing field takes the default given here, so a header without store, scene or level
    // passes and means the game's own start.
    const json& store = header.value("store", json::object());
    if (!store.is_object()) return "its starting store is not an object";
    // CommandPlayback reads these values as int with no further check, so one outside int's range
    // has to be refused here.
    for (auto it = store.begin(); it != store.end(); ++it)
        if (it.key().empty() || !it.value().is_number_integer() ||
            !eng::numberFits<int>(it.value()))
            return "its starting store value " + it.key() + " is not a whole number";
    const json& scene = header.value("scene", json(""));
    const json& level = header.value("level", json(0));
    if (!scene.is_string() || !level.is_number_integer() || level.get<long long>() < 0 ||
        level.get<long long>() > kMaxLevelNumber)
        return "its starting scene or level cannot be read";
    return "";
}

// Why a recorded command may not be played, or "".
std::string commandProblem(const json& command) {
    // A missing "cmd" comes back as null, which fails the string test like a value of the wrong
    // type.
    const json& cmd = command.value("cmd", json());
    if (!cmd.is_string()) return "unreadable";
    if (!isReplayableCommand(cmd.get<std::string>()))
        return "\"" + cmd.get<std::string>() +
               "\" is not input; a replay holds only presses, moves, releases, taps, the wheel, "
               "keys, focus, steps, the clock and adverts";
    // Steps are whole frames, within what the driver takes at once.
    if (cmd == "step") {
        const json& frames = command.value("frames", json());
        if (!frames.is_number_integer() || frames.get<long long>() < 0 ||
            frames.get<long long>() > kMaxStepFrames)
            return "a step must be 0 to " + std::to_string(kMaxStepFrames) + " whole frames";
    }
    return "";
}

}  // namespace

bool CommandReplay::read(std::istream& in, const std::string& file, const std::string& dataDir,
                         std::string* error) {
    // Clears what an earlier read left, so the object can be used again. A null end_ afterwards
    // means the file held no end record.
    file_ = file;
    entries_.clear();
    end_ = nullptr;
    json header;
    if (!readReplayHeader(in, file, dataDir, &header, error)) return false;
    if (!isBotReplay(header)) {
        *error = file +
                 " is not a bot campaign's replay (a desktop recording, or a campaign "
                 "recorded before its replays named their first day)";
        return false;
    }
    // A "dt" or "day" missing from the header reads as null here and is refused by the type tests.
    // The range is written as a negated "inside" test so that a NaN would fail it as well.
    // parseDay fills firstDay_ as part of the same condition.
    const json& dt = header["dt"];
    if (!dt.is_number() || !(dt.get<double>() >= kMinDt && dt.get<double>() <= kMaxDt) ||
        !header["day"].is_string() || !parseDay(header["day"].get<std::string>(), &firstDay_)) {
        *error = file + " has a damaged header (its frame length or first day cannot be read)";
        return false;
    }
    if (std::string why = startProblem(header); !why.empty()) {
        *error = file + " has a damaged header (" + why + ")";
        return false;
    }
    seed_ = header["seed"].get<uint64_t>();
    dt_ = dt.get<float>();
    startStore_ = header.value("store", json::object());
    startScene_ = header.value("scene", std::string());
    startLevel_ = header.value("level", 0);
    std::string line;
    for (int number = 2; std::getline(in, line); ++number) {
        // Drops the entries gathered so far, so a refused file leaves no half campaign to play.
        auto refuse = [&](const std::string& why) {
            *error = replayLineError(file, number, why);
            entries_.clear();
            return false;
        };
        const json entry = parseReplayLine(line);
        if (!entry.is_object()) return refuse("unreadable");
        // The end record closes the replay: lines after it are not read.
        if (entry.contains("end")) {
            if (!entry["end"].is_object())
                return refuse("the recorded store at the end is not an object");
            end_ = entry["end"];
            break;
        }
        const json& frame = entry.value("frame", json());
        if (!frame.is_number_integer() || frame.get<long long>() < 0) return refuse("unreadable");
        if (entry.contains("input") && entry["input"].is_object()) {
            if (std::string why = commandProblem(entry["input"]); !why.empty()) return refuse(why);
            // The command text is never empty here, and that is what tells an input from a mark in
            // isMark.
            entries_.push_back({number, frame.get<long long>(), entry["input"].dump(), "", ""});
        } else if (entry.contains("mark") && entry["mark"].is_string()) {
            const json& store = entry.value("store", json());
            if (!store.is_object())
                return refuse("the store at mark " + entry["mark"].get<std::string>() +
                              " is not an object");
            // A mark leaves the command empty and keeps its label and store instead.
            entries_.push_back({number, frame.get<long long>(), "", entry["mark"], store.dump()});
        } else {
            return refuse("unreadable");
        }
    }
    // The list stays in memory for the whole playback, so the spare room from growing it is given
    // back.
    entries_.shrink_to_fit();
    return true;
}

std::optional<size_t> CommandReplay::findMark(const std::string& label) const {
    // The index counts commands as well as marks, as next_ does in playback, so it can be passed
    // on as hurryTo.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].isMark() && sameMark(entries_[i].mark, label)) return i;
    return std::nullopt;
}

std::string CommandReplay::marksHint() const {
    std::vector<std::string> marks;
    for (const ReplayEntry& e : entries_)
        if (e.isMark()) marks.push_back(e.mark);
    if (marks.empty()) return "it has no marks (it was recorded before level attempts were marked)";
    return "it has " + marksWord(marks.size()) + ", from " + marks.front() + " to " + marks.back() +
           " (restaurant-level/attempt; a level alone means its first attempt)";
}

// Keeps references to the replay and the engine, so both must outlive this object. The store
// values are set before the scene is loaded, and the frame length comes from the recording so that
// steps last as long as they did then.
CommandPlayback::CommandPlayback(const CommandReplay& replay, eng::Engine& engine,
                                 const std::string& dataDir, std::optional<size_t> hurryTo)
    : replay_(replay), engine_(engine), hurryTo_(hurryTo) {
    DriverConfig config;
    config.screenshot = &writeScreenshot;
    config.dt = replay.dt();
    config.dataDir = dataDir;
    driver_ = std::make_unique<Driver>(engine, config);
    // The campaign's starting point, as the bot set it up before its first input.
    for (auto it = replay.startStore().begin(); it != replay.startStore().end(); ++it)
        engine.store().setInt(it.key(), it.value().get<int>());
    if (!replay.startScene().empty()) {
        json load = {{"cmd", "load"}, {"scene", replay.startScene()}};
        // Level 0 means none was recorded, so the key is left out of the command.
        if (replay.startLevel() > 0) load["level"] = replay.startLevel();
        const json answer = driver_->handleCommand(load);
        // A refusal here has no entry to point at, so parted_ is set without a line number; the
        // first call of before then ends the replay.
        if (!answer.value("ok", false))
            parted_ = replay.file() + ": its starting scene was refused (" +
                      answer.value("error", std::string()) + ")";
    }
}

// Defined here because destroying the unique_ptr needs the full Driver type, which the header only
// declares.
CommandPlayback::~CommandPlayback() = default;

// Only records the reason; the caller must return nothing straight after, and later calls of
// before see parted_ and stop.
void CommandPlayback::part(const ReplayEntry& at, const std::string& why) {
    parted_ = replay_.file() + " line " + std::to_string(at.line) + ": " + why +
              "; the replay no longer matches the game";
}

std::optional<float> CommandPlayback::before(uint64_t frame, eng::Engine&, float, float) {
    // The bot pressed at points of its 1200x800 view and its drags lift by pixels of it: the
    // game sees that view whatever the window's size (the picture does not depend on it).
    engine_.camera().setScreenSize(eng::kReferenceScreenWidth, eng::kReferenceScreenHeight);
    if (!parted_.empty()) return std::nullopt;
    // Frames left of a step run before another entry is looked at. A step of 3 at frame 10 returns
    // at once with 2 left, frames 11 and 12 use those up, and the next entry must then carry frame
    // 13.
    if (stepFrames_ > 0) {
        --stepFrames_;
        return replay_.dt();
    }
    const auto& entries = replay_.entries();
    while (next_ < entries.size()) {
        // next_ moves on as the entry is taken, so when a step returns from inside the loop the
        // following call continues behind it.
        const ReplayEntry& e = entries[next_++];
        // An entry must fall exactly on the current frame; both an earlier and a later one mean
        // that game and recording have drifted apart.
        if (e.frame != static_cast<long long>(frame)) {
            part(e, "the game is at frame " + std::to_string(frame) + ", the input was at " +
                        std::to_string(e.frame));
            return std::nullopt;
        }
        if (e.isMark()) {
            const json reached = storeContents(engine_);
            const json store = json::parse(e.store);
            // Compared as parsed JSON and not as text, so the order of the keys does not matter.
            if (reached != store) {
                part(e, "at mark " + e.mark + " the store differs from the recording: " +
                            storeDifferences(store, reached));
                return std::nullopt;
            }
            ++marksMatched_;
            continue;
        }
        const json command = json::parse(e.command);
        // A step (whole frames, checked on reading) is the caller's frames, so a window shows
        // each of them.
        if (command["cmd"] == "step") {
            const long long n = command["frames"].get<long long>();
            // What the driver would refuse (the game in the background) it refuses here too,
            // without running a frame.
            const json probe = driver_->handleCommand({{"cmd", "step"}, {"frames", 0}});
            if (!probe.value("ok", false)) {
                part(e, "it was refused (" + probe.value("error", std::string()) + ")");
                return std::nullopt;
            }
            // A step of no frames has nothing to hand to the caller, so the loop goes straight on
            // to the next entry, still at the same frame.
            if (n == 0) continue;
            stepFrames_ = n - 1;
            return replay_.dt();
        }
        // Other commands take no frame: the loop continues, so several can be carried out before
        // the one frame they share.
        const json answer = driver_->handleCommand(command);
        if (!answer.value("ok", false)) {
            part(e, "it was refused (" + answer.value("error", std::string()) + ")");
            return std::nullopt;
        }
    }
    // Entries have run out with parted_ still empty, which leaves the verdict to the comparison
    // with the end store.
    return std::nullopt;
}

bool CommandPlayback::sameAsRecorded(eng::Engine& engine) const {
    // A recording without an end record has nothing to compare with, so it never counts as the
    // same.
    return parted_.empty() && !replay_.end().is_null() && storeContents(engine) == replay_.end();
}

std::string CommandPlayback::verdict(eng::Engine& engine) const {
    // A parting is reported alone, since the store reached after it says nothing about the
    // recorded end.
    if (!parted_.empty()) return parted_;
    std::string out = storeVerdict(replay_.end(), engine);
    if (marksMatched_ > 0)
        out += ", and the store at each of its " + marksWord(size_t(marksMatched_));
    return out;
}

}  // namespace app
