// counter-rush: the desktop game, or with --headless the automation driver.
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <random>

#include "app/DesktopDevice.h"
#include "app/DesktopGame.h"
#include "app/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/InputLog.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/StoreNotice.h"
#include "app/sdl/DesktopWindow.h"
#include "app/sdl/SdlAudio.h"

namespace {

// Does nothing when the engine has no notice. stderr gets the text in both modes; onScreen only
// adds the player's copy.
void reportStore(const eng::Engine& engine, bool onScreen) {
    if (engine.storeNotice().empty()) return;
    std::fprintf(stderr, "%s\n", engine.storeNotice().c_str());
    if (onScreen) app::showStoreNotice(engine.storeNotice());
}

int runHeadless(const app::Options& options, const std::string& dataDir) {
    // The device double answers the game; its clock is set once, so a run is repeatable.
    auto device = std::make_unique<eng::FakeDevice>();
    std::time_t now = std::time(nullptr);
    // The engine takes over the device below, so its clock has to be filled in before the move.
    localtime_r(&now, &device->now);
    auto engine =
        app::makeEngine(options, app::Mode::Headless, dataDir, nullptr, std::move(device));
    reportStore(*engine, false);
    std::string error;
    if (!app::startGame(*engine, options, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        return 2;
    }
    app::DriverConfig config;
    config.dt = options.dt.value_or(1.0f / 60.0f);
    config.dataDir = dataDir;
    return app::runHeadless(*engine, config);
}

// Settles seed and store first, then opens the window, then builds and starts the engine, so a
// replay or recording file that fails to open ends the run with 2 before a window appears. A
// window that cannot open gives 1.
int runDesktop(app::Options options, const std::string& dataDir) {
    std::string error;
    // A recorded run starts from a fresh store (unless --store names one) so that its replay
    // starts from the same; the seed is written down with the inputs.
    app::InputRecorder recorder;
    // Recorder and replay are declared ahead of the game, which is handed pointers to them, so
    // they are destroyed after it.
    app::InputReplay replay;
    if (!options.recordFile.empty() || !options.replayFile.empty()) {
        if (options.storeFile.empty()) options.memoryStore = true;
        if (!options.replayFile.empty()) {
            if (!replay.open(options.replayFile, dataDir, &error)) {
                std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
                return 2;
            }
            // The recorded inputs fit only the random numbers they were played with, so the file's
            // seed replaces any given one.
            options.seed = replay.seed();
        } else {
            // Kept in options so that the recording and the engine built from options further down
            // share one seed.
            if (!options.seed) options.seed = std::random_device{}();
            if (!recorder.open(options.recordFile, dataDir, *options.seed, &error)) {
                std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
                return 2;
            }
        }
    }
    auto window = app::DesktopWindow::create(dataDir, &error);
    if (!window) {
        std::fprintf(stderr, "counter-rush: cannot open the game window (%s)\n", error.c_str());
        return 1;
    }
    if (options.fullscreen) window->setFullscreen(true);
    auto audio = std::make_unique<app::SdlAudio>(dataDir);
    // The move below leaves audio empty, so the pointer the game uses is taken first; from then on
    // it is only borrowed.
    app::SdlAudio* sound = audio.get();
    auto engine = app::makeEngine(options, app::Mode::Desktop, dataDir, std::move(audio),
                                  std::make_unique<app::DesktopDevice>());
    if (!app::startGame(*engine, options, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        return 2;
    }
    reportStore(*engine, true);
    app::DesktopGame game(*engine, *window, sound, options.dt);
    if (recorder.active()) game.record(&recorder);
    if (!options.replayFile.empty()) game.replay(&replay);
    return game.run();
}

}  // namespace

// Option errors exit with 2 and print the usage on stderr; a help request prints the same text on
// stdout and exits with 0.
int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "counter-rush";
    app::ParsedOptions parsed = app::parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "counter-rush: %s\n%s", parsed.error.c_str(),
                     app::usage(program).c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::cout << app::usage(program);
        return 0;
    }
    if (options.version) {
        std::cout << "counter-rush " << COUNTER_RUSH_VERSION << "\n";
        return 0;
    }
    const std::string dataDir = options.dataDir.empty() ? app::defaultDataDir() : options.dataDir;
    int code = options.headless ? runHeadless(options, dataDir) : runDesktop(options, dataDir);
    // Called once the run function has returned, so its window, sound and engine were destroyed
    // while SDL was still up.
    SDL_Quit();
    return code;
}
