// A bot campaign's replay as a stranger might share it: whatever the lines, the reader takes it
// or refuses it naming a line, it never holds anything but input, and a replay it takes plays
// for a while without a crash, a hang or undefined behaviour. A header of this game and level
// file goes first unless the input brings its own, so the lines past it are reached.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "app/desktop/CommandReplay.h"
#include "app/desktop/InputLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine& e = fuzz::startedGame();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.rfind("{\"replay\"", 0) != 0) {
        std::tm day{};
        day.tm_year = 126;
        day.tm_mday = 5;
        text = app::botReplayHeader(COUNTER_RUSH_DATA_DIR, 1, 1.0f / 30, day).dump() + "\n" + text;
    }
    std::istringstream in(text);
    app::CommandReplay replay;
    std::string error;
    if (!replay.read(in, "fuzz.replay", COUNTER_RUSH_DATA_DIR, &error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (const app::ReplayEntry& entry : replay.entries())
        if (!entry.isMark() &&
            !app::isReplayableCommand(
                nlohmann::json::parse(entry.command).value("cmd", std::string())))
            __builtin_trap();  // only input is ever played
    app::CommandPlayback playback(replay, e, COUNTER_RUSH_DATA_DIR);
    for (uint64_t frame = 0; frame < 240; ++frame) {
        const auto dt = playback.before(frame, e, 1200, 800);
        if (!dt) break;
        e.frame(*dt);
    }
    playback.verdict(e);
    if (auto* device = dynamic_cast<eng::FakeDevice*>(&e.device())) device->quitRequested = false;
    e.applicationPaused(false);
    return 0;
}
