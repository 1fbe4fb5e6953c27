// The browser frontend's entry: the page (game.js) starts the game, hands it each animation
// frame's time and the pointer, and draws the packed draw list it gets back.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/shared/Driver.h"
#include "app/shared/GameStart.h"
#include "app/shared/Options.h"
#include "app/shared/StoreNotice.h"
#include "app/web/BrowserStore.h"
#include "app/web/DrawListPacker.h"
#include "app/web/WebGame.h"
#include "app/web/WebPlatform.h"
#include "engine/Engine.h"
#include "engine/NoAdNetwork.h"
#include "progress/Comfort.h"
#include "scenes/Game.h"

namespace {

std::unique_ptr<eng::Engine> running;
std::unique_ptr<app::Driver> driver;
bool memoryStore = false;
app::DrawListPacker packer;

}  // namespace

eng::Engine* webGame() {
    return running.get();
}
bool webGameInMemory() {
    return memoryStore;
}

extern "C" {

// arguments: the desktop's command line options, space-separated (the page passes its
// address's ?args=, for example "--scene FoodTruck --level 3 --seed 7"). 0 when started.
EMSCRIPTEN_KEEPALIVE int cr_start(const char* arguments) {
    if (running) return 0;
    std::vector<std::string> words{"counter-rush"};
    std::istringstream in(arguments ? arguments : "");
    for (std::string w; in >> w;) words.push_back(w);
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());
    app::ParsedOptions parsed = app::parseOptions(int(argv.size()), argv.data());
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "counter-rush: %s\n", parsed.error.c_str());
        parsed.options = {};
    }
    const app::Options& options = parsed.options;

    eng::EngineConfig config;
    config.dataDir = "/data";
    memoryStore = options.memoryStore;
    if (memoryStore)
        config.store = eng::makeMemoryStore();
    else
        config.store =
            std::make_unique<app::BrowserStore>(app::makeLocalStorageSlot(), &config.storeNotice);
    config.onSaveTrouble = app::showStoreNotice;
    config.audio = std::make_unique<app::WebAudio>();
    config.device = std::make_unique<app::WebDevice>();
    // The page has no advert network: no advert shows and no video is offered.
    config.ads = std::make_unique<eng::NoAdNetwork>();
    // A player gets a fresh game each time, as on the desktop.
    config.seed = options.seed ? *options.seed : std::random_device{}();
    running = std::make_unique<eng::Engine>(std::move(config));
    // clang-format off
    comfort::followSystemMotion(EM_ASM_INT({
        return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
    }));
    // clang-format on

    std::string error;
    if (!app::startGame(*running, options, &error)) {
        std::fprintf(stderr, "counter-rush: %s\n", error.c_str());
        if (!app::startGame(*running, app::Options{}, &error)) return 1;
    }
    if (!running->storeNotice().empty()) {
        std::fprintf(stderr, "%s\n", running->storeNotice().c_str());
        app::showStoreNotice(running->storeNotice());
    }
    return 0;
}

// One frame of dt seconds (0 holds the game still) on a view of width x height pixels, the
// same pixels the pointer is given in. Returns the packed draw list.
EMSCRIPTEN_KEEPALIVE const float* cr_frame(float dt, float width, float height) {
    running->camera().setScreenSize(width, height);
    if (dt > 0) running->frame(dt);
    packer.pack(running->drawList());
    return packer.data();
}

// 1 while a kitchen level is on: the page keeps the screen awake then.
EMSCRIPTEN_KEEPALIVE int cr_in_level() {
    return game::isKitchen(running->world().activeSceneName()) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int cr_string_count() {
    return packer.stringCount();
}
EMSCRIPTEN_KEEPALIVE const char* cr_string(int id) {
    return packer.string(id).c_str();
}

// pointer: the page's pointer id, one per finger.
EMSCRIPTEN_KEEPALIVE void cr_press(float x, float y, int pointer) {
    running->input().press(x, y, pointer);
}
EMSCRIPTEN_KEEPALIVE void cr_move(float x, float y, int pointer) {
    running->input().move(x, y, pointer);
}
EMSCRIPTEN_KEEPALIVE void cr_release(float x, float y, int pointer) {
    running->input().release(x, y, pointer);
}
EMSCRIPTEN_KEEPALIVE void cr_wheel(float x, float y, float notches) {
    running->input().wheel(x, y, notches);
}
EMSCRIPTEN_KEEPALIVE void cr_back() {
    running->input().back();
}

// The automation driver's commands, for the page's tests: they read the game with it and
// play it by touch. The answer lasts until the next call.
EMSCRIPTEN_KEEPALIVE const char* cr_driver(const char* line) {
    static std::string answer;
    if (!driver)
        driver = std::make_unique<app::Driver>(
            *running, app::DriverConfig{1.0f / 60, "/data", &app::writeScreenshot});
    answer = driver->handle(line ? line : "");
    return answer.c_str();
}

}  // extern "C"
