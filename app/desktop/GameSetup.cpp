/*
 * Turns the options and the frontend's mode into a ready engine. makeEngine fills one
 * EngineConfig, with the store chosen by openStore, and moves it into the engine; makeBotEngine
 * takes the same path with a fake device whose clock it sets first. storeFileProblem stands apart:
 * it only looks at what the given path names and opens nothing, so it can be asked before an
 * engine is built.
 */
#include "app/desktop/GameSetup.h"

#include <filesystem>
#include <random>

#include "app/desktop/Paths.h"
#include "app/desktop/SqliteStore.h"
#include "app/shared/SimulatedAds.h"
#include "app/shared/StoreNotice.h"
#include "engine/Device.h"

namespace app {
namespace {

std::unique_ptr<eng::KeyValueStore> openStore(const Options& options, Mode mode,
                                              std::string* notice) {
    std::string path = options.storeFile;
    // An explicit memoryStore wins over a named file. A headless run keeps to memory unless it
    // names a file, so it does not touch the player's own progress.
    if (options.memoryStore || (path.empty() && mode == Mode::Headless))
        return eng::makeMemoryStore();
    if (path.empty()) path = defaultStorePath();
    if (path.empty()) {
        *notice =
            "There is no home folder to save progress in: this game's progress will be "
            "lost when it closes.";
        return eng::makeMemoryStore();
    }
    return eng::openSqliteStore(path, notice);
}

}  // namespace

std::string storeFileProblem(const Options& options) {
    if (options.memoryStore || options.storeFile.empty()) return "";
    // With an error_code, status() reports failure there instead of throwing. It follows symbolic
    // links, so a link to a regular file passes.
    std::error_code ec;
    const auto status = std::filesystem::status(options.storeFile, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular)
        return "";
    return "--store " + options.storeFile + " is " +
           (status.type() == std::filesystem::file_type::directory ? "a folder"
                                                                   : "not a regular file") +
           ": progress cannot be kept there";
}

std::unique_ptr<eng::Engine> makeEngine(const Options& options, Mode mode,
                                        const std::string& dataDir,
                                        std::unique_ptr<eng::AudioBackend> audio,
                                        std::unique_ptr<eng::DeviceServices> device) {
    eng::EngineConfig config;
    config.dataDir = dataDir;
    // The store is opened while the config is still being filled, so any notice is in place when
    // the engine is constructed.
    config.store = openStore(options, mode, &config.storeNotice);
    // A player learns on screen that saving stopped working, as they learn of a damaged file.
    if (mode == Mode::Desktop) config.onSaveTrouble = showStoreNotice;
    config.audio = std::move(audio);
    config.device = std::move(device);
    config.ads = std::make_unique<eng::SimulatedAds>();
    // Headless runs repeat unless told otherwise; a player gets a fresh game each time.
    config.seed =
        options.seed ? *options.seed : (mode == Mode::Headless ? 1 : std::random_device{}());
    return std::make_unique<eng::Engine>(std::move(config));
}

std::unique_ptr<eng::Engine> makeBotEngine(const Options& options, Mode mode,
                                           const std::string& dataDir,
                                           std::unique_ptr<eng::AudioBackend> audio,
                                           const std::tm& firstDay) {
    auto device = std::make_unique<eng::FakeDevice>();
    // Set before the move below, which leaves device null.
    device->now = firstDay;
    return makeEngine(options, mode, dataDir, std::move(audio), std::move(device));
}

}  // namespace app
