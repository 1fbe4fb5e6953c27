// Preloaded into the game (LD_PRELOAD) to time a launch as a player sees it: at the first
// frame the game shows with anything on it, whichever way it shows it, it prints the
// milliseconds since COUNTER_RUSH_LAUNCH_NS (CLOCK_REALTIME nanoseconds, taken just before the
// launch) and ends the process. Frames of one plain colour (black, or an empty scene's
// background while the first scene hands on to the loading screen) are passed over: they are
// not yet the game. Works on any build of the game, so two builds
// are timed the same way.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

[[noreturn]] void reportAndExit() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    const double now = double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    const char* launch = std::getenv("COUNTER_RUSH_LAUNCH_NS");
    std::printf("launch to first frame ms: %.0f\n",
                launch ? (now - std::atof(launch)) / 1e6 : -1.0);
    std::fflush(stdout);
    _exit(0);
}

// Whether 32-bit pixels hold more than one colour, looked at on a grid of every 8th pixel.
bool showsSomething(const void* pixels, int width, int height, int pitch) {
    const Uint32 first = *static_cast<const Uint32*>(pixels) & 0x00ffffffu;
    for (int y = 0; y < height; y += 8) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < width; x += 8)
            if ((row[x] & 0x00ffffffu) != first) return true;
    }
    return false;
}

bool showsSomething(SDL_Surface* s) {
    if (!s || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return true;
    const bool something = showsSomething(s->pixels, s->w, s->h, s->pitch);
    SDL_UnlockSurface(s);
    return something;
}

bool showsSomething(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return true;
    std::vector<Uint32> pixels(size_t(w) * h);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) !=
        0)
        return true;
    return showsSomething(pixels.data(), w, h, w * 4);
}

template <class Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
    // Read before presenting: a back buffer is undefined after it.
    const bool something = showsSomething(renderer);
    real<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
    if (something) reportAndExit();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    const int result = real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface")(window);
    if (showsSomething(SDL_GetWindowSurface(window))) reportAndExit();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    const int result = real<int (*)(SDL_Window*, const SDL_Rect*, int)>(
        "SDL_UpdateWindowSurfaceRects")(window, rects, count);
    if (showsSomething(SDL_GetWindowSurface(window))) reportAndExit();
    return result;
}
}
