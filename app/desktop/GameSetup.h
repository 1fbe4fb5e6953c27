#pragma once
// Builds the engine for a run of the desktop or the headless frontend: the store from the
// options (the player's SQLite file on the desktop) and the simulated advert SDK.
#include <ctime>
#include <memory>
#include <string>

#include "app/shared/GameStart.h"
#include "app/shared/Options.h"
#include "engine/Engine.h"

namespace app {

enum class Mode { Desktop, Headless };

// Why --store cannot hold progress (it names a folder, a FIFO or a device such as /dev/null),
// or "" when it names a regular file or nothing yet.
std::string storeFileProblem(const Options& options);

// The store comes from the options: --memory-store, --store FILE, else the player's file on
// the desktop and memory when headless. A store that had to be set aside leaves its notice
// in the engine's storeNotice().
std::unique_ptr<eng::Engine> makeEngine(const Options& options, Mode mode,
                                        const std::string& dataDir,
                                        std::unique_ptr<eng::AudioBackend> audio,
                                        std::unique_ptr<eng::DeviceServices> device);

// The engine the player bot plays on, and its replays are played back on: options as makeEngine
// takes them, and a device double whose clock stands at firstDay until the driver's "clock"
// command moves it.
std::unique_ptr<eng::Engine> makeBotEngine(const Options& options, Mode mode,
                                           const std::string& dataDir,
                                           std::unique_ptr<eng::AudioBackend> audio,
                                           const std::tm& firstDay);

}  // namespace app
