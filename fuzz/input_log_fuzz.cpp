// A desktop recording as a stranger might share it: whatever the lines, the reader takes it or
// refuses it naming a line, and a recording it takes plays for a while without a crash, a hang
// or undefined behaviour. A header of this game and level file goes first unless the input
// brings its own, so the lines past it are reached.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzGame.h"
#include "app/desktop/InputLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static eng::Engine& e = fuzz::startedGame();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (text.rfind("{\"replay\"", 0) != 0)
        text = app::replayHeader(COUNTER_RUSH_DATA_DIR, 1).dump() + "\n" + text;
    std::istringstream in(text);
    app::InputReplay replay;
    std::string error;
    if (!replay.read(in, "fuzz.replay", COUNTER_RUSH_DATA_DIR, &error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    for (uint64_t frame = 0; frame < 240; ++frame) {
        const auto dt = replay.before(frame, e, 1200, 800);
        if (!dt) break;
        if (!(*dt >= 0 && *dt <= 1)) __builtin_trap();  // frame lengths stay within --dt's range
        e.frame(*dt);
    }
    replay.verdict(e);
    e.applicationPaused(false);
    return 0;
}
