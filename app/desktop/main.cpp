// counter-rush: the desktop game, or with --headless the automation driver.
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "app/desktop/CommandReplay.h"
#include "app/desktop/DesktopDevice.h"
#include "app/desktop/DesktopGame.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/GameSetup.h"
#include "app/desktop/InputLog.h"
#include "app/desktop/Paths.h"
#include "app/desktop/SdlAudio.h"
#include "app/headless/HeadlessRun.h"
#include "app/shared/Options.h"
#include "app/shared/StoreNotice.h"

namespace {

// An empty notice means there is nothing to tell. Otherwise stderr gets the text in both modes,
// and onScreen adds the player's copy.
void reportStore(const eng::Engine& engine, bool onScreen) {
    if (engine.storeNotice().empty()) return;
    std::fprintf(stderr, "%s\n", engine.storeNotice().c_str());
    if (onScreen) app::showStoreNotice(engine.storeNotice());
}

// Runs the game with no window and no audio backend (the nullptr). The start is checked before the
// driver takes over, so a failed start exits with 2 and no command is read.
int runHeadless(const app::Options& options, const std::string& dataDir) {
    // The device double answers the game; its clock is set once, so a run is repeatable.
    auto device = std::make_unique<eng::FakeDevice>();
    std::time_t now = std::time(nullptr);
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
    config.screenshot = &app::writeScreenshot;
    config.dt = options.dt.value_or(1.0f / 60.0f);
    config.dataDir = dataDir;
    return app::runHeadless(*engine, config);
}

// The window, its sound and the loop around the engine `make` builds; `playbackFor` gives what
// plays instead of the player on it, or null.
template <class Make, class PlaybackFor>
int runWindow(const app::Options& options, const std::string& dataDir, Make make,
              PlaybackFor playbackFor, app::InputRecorder* recorder) {
    // Returns 1 when no window opens, 2 when the game cannot start, and otherwise what the game
    // loop returns.
    std::string error;
    auto window = app::DesktopWindow::create(dataDir, &error, 1200, 800, options.fullscreen);
    if (!window) {
        std::fprintf(stderr, "counter-rush: cannot open the game window (%s)\n", error.c_str());
        return 1;
    }
    auto audio = std::make_unique<app::SdlAudio>(dataDir);
    // Taken before the move empties audio: the game needs the sound as well, while the backend
    // itself goes to make().
    app::SdlAudio* sound = audio.get();
    std::unique_ptr<eng::Engine> engine = make(std::move(audio));
    if (!app::startGame(*engine, options, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        return 2;
    }
    reportStore(*engine, true);
    // Asked for only now because a playback may need the finished, started engine. The pointer is
    // borrowed and not freed here.
    app::Playback* playback = playbackFor(*engine);
    // Declared last, so it is destroyed before the engine and the window it was given.
    app::DesktopGame game(*engine, *window, sound, options.dt);
    if (recorder && recorder->active()) game.record(recorder);
    if (playback) game.replay(playback);
    return game.run();
}

// A bot campaign's replay in the window: the bot's device and its first day, a fresh store in
// memory, the commands through the driver at their frames, the frames paced to the display.
int watchBotReplay(app::Options options, const std::string& dataDir) {
    std::string error;
    app::CommandReplay replay;
    if (!replay.open(options.replayFile, dataDir, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        return 2;
    }
    if (!options.storeFile.empty() || !options.scene.empty() || options.level > 0) {
        std::fprintf(stderr,
                     "counter-rush: a bot campaign's replay starts where its campaign did, from a "
                     "fresh store in memory: drop --store, --scene and --level\n");
        return 2;
    }
    // Stays empty when no mark is asked for, which differs from index 0, an entry like the others.
    // A mark that is named but not found ends the run instead of playing from the start.
    std::optional<size_t> hurryTo;
    if (!options.fromMark.empty()) {
        hurryTo = replay.findMark(options.fromMark);
        if (!hurryTo) {
            std::fprintf(stderr, "counter-rush: %s has no mark %s; %s\n",
                         options.replayFile.c_str(), options.fromMark.c_str(),
                         replay.marksHint().c_str());
            return 2;
        }
        std::fprintf(stderr, "counter-rush: hurrying to mark %s (frame %lld)\n",
                     replay.entries()[*hurryTo].mark.c_str(), replay.entries()[*hurryTo].frame);
    }
    options.memoryStore = true;
    // The campaign's own seed replaces any given one, since the same commands only meet the same
    // game under the same seed.
    options.seed = replay.seed();
    // Kept out here because runWindow() only borrows the raw pointer, and the playback cannot be
    // built until the engine exists.
    std::unique_ptr<app::CommandPlayback> playback;
    return runWindow(
        options, dataDir,
        [&](std::unique_ptr<eng::AudioBackend> audio) {
            return app::makeBotEngine(options, app::Mode::Desktop, dataDir, std::move(audio),
                                      replay.firstDay());
        },
        [&](eng::Engine& engine) {
            playback = std::make_unique<app::CommandPlayback>(replay, engine, dataDir, hurryTo);
            return playback.get();
        },
        nullptr);
}

// Sorts out replay and recording before any window opens: a bot replay goes to watchBotReplay(),
// while other runs get their seed, scene and store settled here and go on to runWindow(). options
// is a copy because those choices are written into it.
int runDesktop(app::Options options, const std::string& dataDir) {
    std::string error;
    if (!options.replayFile.empty()) {
        const auto text = app::readReplayFile(options.replayFile, &error);
        // value_or gives the stream something to hold when the file could not be read; the test of
        // text below then stops before the header is parsed, leaving the reader's error in place.
        std::istringstream in(text.value_or(""));
        nlohmann::json header;
        if (!text || !app::readReplayHeader(in, options.replayFile, dataDir, &header, &error)) {
            std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
            return 2;
        }
        if (app::isBotReplay(header)) return watchBotReplay(options, dataDir);
        if (!options.fromMark.empty()) {
            std::fprintf(stderr,
                         "counter-rush: --from needs a bot campaign's replay; %s is a desktop "
                         "recording, which has no marks\n",
                         options.replayFile.c_str());
            return 2;
        }
    }
    // A recorded run starts from a fresh store (unless --store names one) so that its replay
    // starts from the same; the seed and the first scene are written down with the inputs.
    app::InputRecorder recorder;
    // Recorder and replay live in this frame because the game inside runWindow() is handed
    // pointers to them for its whole run.
    app::InputReplay replay;
    if (!options.recordFile.empty() || !options.replayFile.empty()) {
        if (options.storeFile.empty()) options.memoryStore = true;
        // The replay is tested first, so with both files named the run plays and opens no
        // recorder.
        if (!options.replayFile.empty()) {
            if (!replay.open(options.replayFile, dataDir, &error)) {
                std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
                return 2;
            }
            options.seed = replay.seed();
            if (!replay.scene().empty()) {
                options.scene = replay.scene();
                options.level = replay.level();
            }
        } else {
            // Drawn here, not left to the engine, so that the number in the file and the one the
            // engine gets are the same.
            if (!options.seed) options.seed = std::random_device{}();
            if (!recorder.open(options.recordFile, dataDir, *options.seed, &error, options.scene,
                               options.level)) {
                std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
                return 2;
            }
        }
    }
    return runWindow(
        options, dataDir,
        [&](std::unique_ptr<eng::AudioBackend> audio) {
            return app::makeEngine(options, app::Mode::Desktop, dataDir, std::move(audio),
                                   std::make_unique<app::DesktopDevice>());
        },
        [&](eng::Engine&) -> app::Playback* {
            // Null leaves the game to the player's own input. The recorder below is passed either
            // way, and runWindow() ignores it unless it is active.
            return options.replayFile.empty() ? nullptr : &replay;
        },
        &recorder);
}

}  // namespace

// Bad options and a refused store file exit with 2 before any engine exists; help and version
// requests exit with 0.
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
    // Progress that would silently go to memory instead must not look kept.
    if (const std::string problem = app::storeFileProblem(options); !problem.empty()) {
        std::fprintf(stderr, "counter-rush: %s\n", problem.c_str());
        return 2;
    }
    const std::string dataDir = options.dataDir.empty() ? app::defaultDataDir() : options.dataDir;
    int code = options.headless ? runHeadless(options, dataDir) : runDesktop(options, dataDir);
    // Comes after both run functions have returned and dropped their window, sound and engine,
    // which need SDL to be up while they are destroyed.
    SDL_Quit();
    return code;
}
