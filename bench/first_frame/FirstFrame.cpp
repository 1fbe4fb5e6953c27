// Preloaded into the game (LD_PRELOAD) to time a launch as a player sees it: at the first
// frame the game shows, whichever way it shows it, it prints the milliseconds since
// COUNTER_RUSH_LAUNCH_NS (CLOCK_REALTIME nanoseconds, taken just before the launch) and ends
// the process. Works on any build of the game, so two builds are timed the same way.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

[[noreturn]] void reportAndExit() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    const double now = double(t.tv_sec) * 1e9 + double(t.tv_nsec);
    const char* launch = std::getenv("COUNTER_RUSH_LAUNCH_NS");
    std::printf("launch to first frame ms: %.0f\n", launch ? (now - std::atof(launch)) / 1e6 : -1.0);
    std::fflush(stdout);
    _exit(0);
}

template <class Fn>
Fn real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
    real<void (*)(SDL_Renderer*)>("SDL_RenderPresent")(renderer);
    reportAndExit();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface")(window);
    reportAndExit();
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects")(window, rects,
                                                                                      count);
    reportAndExit();
}
}
