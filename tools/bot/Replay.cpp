/*
 * Opens a recording, builds a headless engine with an in-memory store from the recording's own
 * seed, frame length and first day, then steps that engine through the recorded inputs and turns
 * the comparison into an exit code.
 */
#include "tools/bot/Replay.h"

#include <cstdio>

#include "app/desktop/CommandReplay.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"
#include "engine/Engine.h"
#include "tools/bot/GameLink.h"

namespace bot {

using nlohmann::json;

int playReplay(const std::string& file, const std::string& dataDir) {
    app::CommandReplay replay;
    std::string error;
    if (!replay.open(file, dataDir, &error)) {
        std::fprintf(stderr, "counter-rush-bot: %s\n", error.c_str());
        return 2;
    }
    // The engine the campaign ran on: the same seed, frame length and first day, a fresh store.
    app::Options options;
    options.headless = true;
    options.memoryStore = true;
    options.seed = replay.seed();
    options.dt = replay.dt();
    options.dataDir = dataDir;
    auto engine =
        app::makeBotEngine(options, app::Mode::Headless, dataDir, nullptr, replay.firstDay());
    if (!app::startGame(*engine, options, &error)) {
        std::fprintf(stderr, "counter-rush-bot: %s\n", error.c_str());
        return 2;
    }
    app::CommandPlayback playback(replay, *engine, dataDir);
    uint64_t frame = 0;
    // The inputs for a frame go in before the engine advances it. before() also gives that frame's
    // length, and an empty result ends the loop.
    while (auto dt = playback.before(frame, *engine, 0, 0)) {
        engine->frame(*dt);
        ++frame;
    }
    std::printf("%s\n", playback.verdict(*engine).c_str());
    // 2 is kept for a replay that never started; 1 means it ran but parted.
    return playback.sameAsRecorded(*engine) ? 0 : 1;
}

}  // namespace bot
