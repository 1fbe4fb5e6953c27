// Cost of one frame of the first kitchen in full swing (bench/BusyKitchen.h). Game time is then
// held still, so every iteration draws that same moment.
//
// HeadlessKitchenFrame is what the headless driver does per frame: the engine frame and the
// draw-list build. DesktopKitchenDraw is what the desktop frontend adds: SdlRenderer::draw and
// the present, in a window (needs a display; under Xvfb: xvfb-run -s "-screen 0 2600x1800x24").
// DesktopKitchenFrame is the two together.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/ViewMapping.h"
#include "bench/BusyKitchen.h"
#include "engine/Engine.h"

namespace {

constexpr float kFrame = bench::BusyKitchen::kFrame;

struct HeldKitchen : bench::BusyKitchen {
    HeldKitchen() {
        makeBusy();
        holdStill();
    }
};

void HeadlessKitchenFrame(benchmark::State& state) {
    HeldKitchen kitchen;
    eng::Engine& e = kitchen.engine();
    for (auto _ : state) {
        e.frame(kFrame);
        benchmark::DoNotOptimize(e.drawList().items.data());
    }
    state.counters["items"] = static_cast<double>(e.drawList().items.size());
    // How many frames of play one second of this machine runs through.
    state.counters["x_real_time"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(HeadlessKitchenFrame)->Unit(benchmark::kMicrosecond);

// The same kitchen left to run: customers come, wait and go, stoves finish, the draw list
// changes from frame to frame. Every 30 s of game time it starts again from the busy moment
// (outside the timing), so every run measures the same stretch of play.
void HeadlessKitchenFlowing(benchmark::State& state) {
    constexpr int kStretch = int(30 / kFrame);
    auto kitchen = std::make_unique<bench::BusyKitchen>();
    kitchen->makeBusy();
    int frames = 0;
    size_t items = 0;
    for (auto _ : state) {
        if (frames == kStretch) {
            state.PauseTiming();
            kitchen.reset();
            kitchen = std::make_unique<bench::BusyKitchen>();
            kitchen->makeBusy();
            frames = 0;
            state.ResumeTiming();
        }
        eng::Engine& e = kitchen->engine();
        e.frame(kFrame);
        items += e.drawList().items.size();
        ++frames;
    }
    state.counters["items"] = static_cast<double>(items) / static_cast<double>(state.iterations());
    state.counters["x_real_time"] =
        benchmark::Counter(kFrame, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(HeadlessKitchenFlowing)->Unit(benchmark::kMicrosecond);

// A window with an SDL renderer of one kind: 0 the software renderer, 1 the platform's
// accelerated one (under Xvfb usually OpenGL on Mesa's software rasteriser). No vsync, so a
// present costs what it costs.
struct Window {
    bool videoStarted = false;
    app::WindowPtr window;
    app::RendererPtr renderer;
    std::string error;

    Window(int width, int height, bool accelerated) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display: ") + SDL_GetError();
            return;
        }
        videoStarted = true;
        window.reset(SDL_CreateWindow("kitchen bench", SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, width, height, 0));
        if (!window) {
            error = std::string("no window: ") + SDL_GetError();
            return;
        }
        // As the game does: the software renderer presents straight to the window.
        if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(
            window.get(), -1, accelerated ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE));
        if (!renderer) error = std::string("no renderer: ") + SDL_GetError();
    }
    ~Window() {
        renderer.reset();
        window.reset();
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string rendererName() const {
        SDL_RendererInfo info;
        return renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "";
    }
    SDL_Rect viewport() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        return app::ViewMapping::letterbox(w, h);
    }
};

void desktop(benchmark::State& state, bool withEngineFrame) {
    const int width = static_cast<int>(state.range(0));
    const int height = width * 2 / 3;
    Window window(width, height, state.range(1) != 0);
    if (!window.error.empty()) {
        state.SkipWithError(window.error.c_str());
        return;
    }
    HeldKitchen kitchen;
    eng::Engine& e = kitchen.engine();
    app::SdlRenderer drawer(COUNTER_RUSH_DATA_DIR);
    const SDL_Rect view = window.viewport();
    // The first draw rasterises every picture at its drawn size; later frames reuse them.
    drawer.draw(e.drawList(), window.renderer.get(), view);
    SDL_RenderPresent(window.renderer.get());
    for (auto _ : state) {
        if (withEngineFrame) e.frame(kFrame);
        drawer.draw(e.drawList(), window.renderer.get(), view);
        SDL_RenderPresent(window.renderer.get());
    }
    state.SetLabel(window.rendererName() + " " + std::to_string(width) + "x" +
                   std::to_string(height));
}

void DesktopKitchenDraw(benchmark::State& state) {
    desktop(state, false);
}
void DesktopKitchenFrame(benchmark::State& state) {
    desktop(state, true);
}

// Window width (height is two thirds of it), then 0 software / 1 accelerated renderer.
BENCHMARK(DesktopKitchenDraw)
    ->ArgsProduct({{1200, 2400}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(DesktopKitchenFrame)
    ->Args({1200, 0})
    ->Args({1200, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
