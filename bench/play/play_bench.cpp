// The busy kitchen played in a real window on the real clock, as a player's machine runs it,
// against two bare SDL floors: one replays the very same textures and rectangles with nothing
// of ours in between; the other (OwnFloor.h) draws as many copies at the same places from
// textures of its own, the whole frame every time. One process per window size, since peak
// memory is the process's own.
//
//   counter-rush-play-bench [--width W --height H | --fullscreen] [--seconds S]
//                           [--screenshot FILE.png]
//       --screenshot: only the busy kitchen held at one moment, written as a PNG, then exit
//   counter-rush-play-bench --compare BEFORE.png AFTER.png
//       exits 1 unless the two are the same picture within a small tolerance
//
// Launch time counts from COUNTER_RUSH_LAUNCH_NS (CLOCK_REALTIME nanoseconds, set by bench/run
// just before it starts this program) or else from main(). Prints one "name: value" per line.
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DesktopGame.h"
#include "app/desktop/DesktopWindow.h"
#include "bench/BusyKitchen.h"
#include "bench/play/OwnFloor.h"
#include "bench/play/ScreenCompare.h"

namespace {

double realNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

double monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// User and system time of every thread of the process, in seconds.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

struct Quiet : app::WindowListener {
    bool quit = false;
    void pointerDown(float, float) override {}
    void pointerMove(float, float) override {}
    void pointerUp(float, float) override {}
    void wheel(float, float, float) override {}
    void backKey() override {}
    void functionKey(int) override {}
    void focusChanged(bool) override {}
    void quitRequested() override { quit = true; }
};

void replay(SDL_Renderer* r, const std::vector<app::SdlRenderer::Drawn>& frame) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const auto& d : frame) {
        if (d.vertices.empty()) {
            SDL_RenderCopyExF(r, d.texture, &d.src, &d.dst, d.angle, &d.pivot, d.flip);
        } else {
            SDL_RenderGeometry(r, d.texture, d.vertices.data(), int(d.vertices.size()),
                               d.indices.data(), int(d.indices.size()));
        }
    }
    SDL_RenderPresent(r);
}

bool saveFrame(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    const bool ok =
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
        IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// After many frames drawn only where they changed, the pixels a whole redraw of the same list
// would change (by more than rounding): 0 when the partial redraws left the screen right.
long changedByWholeRedraw(app::DesktopWindow& window, const eng::DrawList& list) {
    SDL_Renderer* r = window.renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<Uint32> before(size_t(w) * h), after(size_t(w) * h);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, before.data(), w * 4);
    window.drawer().draw(list, r, window.viewport());
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, after.data(), w * 4);
    long off = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int a = int(before[i] >> shift & 0xff), b = int(after[i] >> shift & 0xff);
            if (std::abs(a - b) > 8) {
                ++off;
                break;
            }
        }
    }
    return off;
}

}  // namespace

// Mean difference under two levels in 255, and next to no pixel far from everything around its
// place in the other: a picture drawn a pixel larger, or unscaled where it was squeezed by a
// pixel, changes its edges by up to a third of the range; a picture missing, moved or
// recoloured leaves thousands of pixels further off than that.
int compare(const std::string& a, const std::string& b) {
    constexpr int kNear = 96;
    bench::Difference d;
    std::string error;
    if (!bench::compareScreens(a, b, kNear, &d, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!d.sameSize) {
        std::printf("different sizes\n");
        return 1;
    }
    const bool same = d.meanLevels < 2.0 && d.farFraction < 0.0002;
    std::printf("mean difference %.3f levels, %.3f%% of pixels off by more than %d, worst %d: %s\n",
                d.meanLevels, d.farFraction * 100, kNear, d.maxLevels, same ? "same" : "DIFFERENT");
    return same ? 0 : 1;
}

int main(int argc, char** argv) {
    const double mainNs = realNs();
    if (argc == 4 && std::string(argv[1]) == "--compare") return compare(argv[2], argv[3]);
    int width = 1200, height = 800;
    bool fullscreen = false;
    double seconds = 10;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--width")
            width = std::atoi(next());
        else if (a == "--height")
            height = std::atoi(next());
        else if (a == "--fullscreen")
            fullscreen = true;
        else if (a == "--seconds")
            seconds = std::atof(next());
        else if (a == "--screenshot")
            screenshot = next();
        else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const char* launchEnv = std::getenv("COUNTER_RUSH_LAUNCH_NS");
    const double launchNs = launchEnv ? std::atof(launchEnv) : mainNs;

    // The launch, as far as the first frame of the kitchen on screen.
    std::string error;
    auto window = app::DesktopWindow::create(COUNTER_RUSH_DATA_DIR, &error, width, height);
    if (!window) {
        std::fprintf(stderr, "no window: %s\n", error.c_str());
        return 1;
    }
    if (fullscreen) window->setFullscreen(true);
    bench::BusyKitchen kitchen;
    eng::Engine& e = kitchen.engine();
    const SDL_Rect view = window->viewport();
    e.camera().setScreenSize(float(view.w), float(view.h));
    e.frame(0);
    window->present(e.drawList());
    const double firstFrameMs = (realNs() - launchNs) / 1e6;

    // Vsync off: a frame costs what it costs.
    SDL_RenderSetVSync(window->renderer(), 0);
    kitchen.makeBusy();
    // The kitchen held at one moment and drawn until nothing counts as moving any more.
    auto holdStill = [&] {
        kitchen.holdStill();
        for (int i = 0; i < 30; ++i) {
            e.frame(0);
            window->drawer().draw(e.drawList(), window->renderer(), window->viewport());
            SDL_RenderPresent(window->renderer());
            SDL_Delay(20);
        }
    };
    if (!screenshot.empty()) {
        // One moment of game time, the same in every run, drawn until nothing counts as moving.
        holdStill();
        window->drawer().finishPictures();
        window->drawer().draw(e.drawList(), window->renderer(), window->viewport());
        if (!saveFrame(window->renderer(), screenshot)) {
            std::fprintf(stderr, "screenshot failed: %s\n", SDL_GetError());
            return 1;
        }
        return 0;
    }
    Quiet quiet;
    auto play = [&](double forSeconds, int* frames) {
        const double start = monotonicSeconds();
        double last = start, now = start;
        *frames = 0;
        while ((now = monotonicSeconds()) - start < forSeconds && !quiet.quit) {
            window->pollEvents(quiet);
            e.frame(float(now - last));
            last = now;
            window->present(e.drawList());
            ++*frames;
        }
    };
    const app::PictureCache* pictures = window->drawer().pictures();
    int frames = 0;
    play(1.0, &frames);
    const std::size_t rasterisedBefore = pictures->rasterisations();
    const double cpu0 = cpuSeconds();
    play(seconds, &frames);
    const double gameMs = (cpuSeconds() - cpu0) * 1000 / frames;
    const std::size_t rasterised = pictures->rasterisations() - rasterisedBefore;
    const double peak = peakMiB();
    const long offByPartial = changedByWholeRedraw(*window, e.drawList());

    // The same moment, held still for long enough that nothing counts as moving any more,
    // drawn once more and recorded for the floor.
    holdStill();
    std::vector<app::SdlRenderer::Drawn> recorded;
    window->drawer().recordInto(&recorded);
    window->drawer().draw(e.drawList(), window->renderer(), window->viewport());
    window->drawer().recordInto(nullptr);
    SDL_RenderPresent(window->renderer());
    int floorFrames = 0;
    const double floorStart = monotonicSeconds(), floorCpu0 = cpuSeconds();
    while (monotonicSeconds() - floorStart < seconds / 2) {
        window->pollEvents(quiet);
        replay(window->renderer(), recorded);
        ++floorFrames;
    }
    const double floorMs = (cpuSeconds() - floorCpu0) * 1000 / floorFrames;
    bench::OwnFloor own(window->renderer(), recorded);
    int ownFrames = 0;
    const double ownStart = monotonicSeconds(), ownCpu0 = cpuSeconds();
    while (monotonicSeconds() - ownStart < seconds / 2) {
        window->pollEvents(quiet);
        own.drawFrame();
        ++ownFrames;
    }
    const double ownMs = (cpuSeconds() - ownCpu0) * 1000 / ownFrames;

    // The game's own loop, paced to the display: playing, then paused with the back key (the
    // pause panel up, the kitchen still) and then with the window in the background.
    kitchen.engine().clock().timeScale = 1;
    window->redrawAll();  // the floors drew over the window
    auto during = [&](double forSeconds, auto&& before) {
        app::DesktopGame game(e, *window, nullptr, std::nullopt);
        before(game);
        SDL_TimerID quit = SDL_AddTimer(
            Uint32(forSeconds * 1000),
            [](Uint32, void*) -> Uint32 {
                SDL_Event q{};
                q.type = SDL_QUIT;
                SDL_PushEvent(&q);
                return 0;
            },
            nullptr);
        const double wall0 = monotonicSeconds(), cpu0 = cpuSeconds();
        game.run();
        SDL_RemoveTimer(quit);
        return 100 * (cpuSeconds() - cpu0) / (monotonicSeconds() - wall0);
    };
    const double playingPercent = during(seconds / 2, [](app::DesktopGame&) {});
    const double pausedPercent = during(seconds / 2, [](app::DesktopGame& g) { g.backKey(); });
    const double backgroundPercent =
        during(seconds / 2, [](app::DesktopGame& g) { g.focusChanged(false); });

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(window->renderer(), &outW, &outH);
    std::printf("renderer: %s (%s)\n", window->rendererName().c_str(),
                window->rendererChoice().c_str());
    std::printf("output: %dx%d\n", outW, outH);
    std::printf("launch to first frame ms: %.0f\n", firstFrameMs);
    std::printf("frame cpu ms (all threads): %.2f\n", gameMs);
    std::printf("bare SDL floor cpu ms: %.2f (%zu draws)\n", floorMs, recorded.size());
    std::printf("ratio to floor: %.2f\n", gameMs / floorMs);
    std::printf("own floor cpu ms: %.2f (%zu copies)\n", ownMs, own.copies());
    std::printf("ratio to own floor: %.2f\n", gameMs / ownMs);
    std::printf("frames per second played: %.0f\n", frames / seconds);
    std::printf("pixels a whole redraw then changed: %ld\n", offByPartial);
    std::printf("rasterisations after the first second: %zu (%.1f a second)\n", rasterised,
                double(rasterised) / seconds);
    std::printf("peak memory MiB: %.0f\n", peak);
    std::printf(
        "game loop CPU, one core = 100%%: playing %.0f%%, paused %.0f%%, background %.0f%%\n",
        playingPercent, pausedPercent, backgroundPercent);
    return 0;
}
