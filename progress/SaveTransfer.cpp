/*
 * Turns the store's keys into a Save and back. fromStore collects the progress and changes the
 * wheel's remaining seconds into an end instant, and write does the reverse. importSave and
 * undoImport both go through write, and both end in one flush whose trouble, if any, is the
 * returned text.
 */
#include "progress/SaveTransfer.h"

#include <algorithm>
#include <charconv>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/LocalClock.h"
#include "progress/Preferences.h"

namespace save {
namespace {

// 1 January 1970 on the count of milliseconds since the year 1.
constexpr int64_t kUnixEpochSinceYearOne = 719'162LL * 86'400'000;

// Accepts only a whole number from 0 up: "12x", an empty string, a negative or an overflowing
// value gives nullopt, which wheelSecondsLeft treats as no wait.
std::optional<int64_t> parseReading(const std::string& s) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty() || value < 0)
        return std::nullopt;
    return value;
}

// Seconds of the wheel's wait left now, 0 when it is over or not running.
int64_t wheelSecondsLeft(const eng::KeyValueStore& store, int64_t localMillis) {
    if (store.getInt("isTimerRunningForSpinWheel", 0) != 1) return 0;
    const auto reading = parseReading(store.getString(Preferences::spinClockKey));
    if (!reading) return 0;
    const int64_t saved =
        std::clamp<int64_t>(store.getInt("SpinWheelTimeToStore", 0), 0, kFullWaitSeconds);
    // With 3600 s saved and a reading 90,500 ms old, 90 s have passed and 3510 remain. A clock set
    // back counts as 0 passed, so the wait never grows.
    const int64_t passed = std::max<int64_t>(0, (localMillis - *reading) / 1000);
    return std::max<int64_t>(0, saved - passed);
}

std::string commitOrSay(eng::KeyValueStore& store) {
    store.flush();
    return std::string(store.saveTrouble());
}

void write(eng::KeyValueStore& store, const Save& save, Clocks now) {
    // This removes the undo key too, so importSave must build its undo text before calling write
    // and store it afterwards. It is also what makes an undo work only once.
    store.deleteAll();
    for (const auto& [key, value] : save.values) {
        if (const int* i = std::get_if<int>(&value))
            store.setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            store.setFloat(key, *f);
        else
            store.setString(key, std::get<std::string>(value));
    }
    if (!save.wheelReadyAt) return;
    // The instant is the same on both devices whatever their time zones; a clock behind the
    // exporter's never makes the wait longer than one full wait.
    const int64_t left =
        std::clamp<int64_t>((*save.wheelReadyAt - now.utcMillis + 999) / 1000, 0, kFullWaitSeconds);
    // The division rounds up, so 1 ms left becomes 1 s. At 0 the wheel's keys stay deleted, which
    // reads as not running.
    if (left == 0) return;
    store.setInt("isTimerRunningForSpinWheel", 1);
    store.setInt("SpinWheelTimeToStore", static_cast<int>(left));
    store.setString(Preferences::spinClockKey, std::to_string(now.localMillis));
}

}  // namespace

Clocks deviceClocks() {
    const eng::DeviceServices& device = eng::engine().device();
    const int64_t local = eng::millisSinceYearOne(device.localTime());
    return {local - int64_t{device.utcOffsetSeconds()} * 1000 - kUnixEpochSinceYearOne, local};
}

Save fromStore(const eng::KeyValueStore& store, Clocks now) {
    Save save;
    // The undo key is skipped so that one import's undo text is not packed inside the next one's.
    for (auto& [key, value] : store.contents())
        if (key != kUndoKey && key != "isTimerRunningForSpinWheel" &&
            key != "SpinWheelTimeToStore" && key != Preferences::spinClockKey)
            save.values.emplace(key, value);
    if (const int64_t left = wheelSecondsLeft(store, now.localMillis); left > 0)
        save.wheelReadyAt = now.utcMillis + left * 1000;
    return normalized(std::move(save));
}

std::string importSave(eng::KeyValueStore& store, const Save& save, Clocks now) {
    const std::string replaced = toFile(fromStore(store, now));
    write(store, save, now);
    store.setString(kUndoKey, replaced);
    return commitOrSay(store);
}

bool canUndoImport(const eng::KeyValueStore& store) {
    return store.hasKey(kUndoKey);
}

std::string undoImport(eng::KeyValueStore& store, Clocks now) {
    if (!canUndoImport(store)) return "There is no import to undo.";
    // Parsed before write deletes anything, so an unreadable undo text leaves the store as it was.
    ReadResult old = readFile(store.getString(kUndoKey));
    if (!old.save) return "The progress before the import cannot be read back: " + old.error;
    write(store, *old.save, now);
    return commitOrSay(store);
}

}  // namespace save
