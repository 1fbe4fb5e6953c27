/*
 * Serves the engine's device requests through SDL and the C library's clock, keeping no state
 * between calls.
 */
#include "app/DesktopDevice.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

#include "app/KnownAddress.h"

namespace app {

void DesktopDevice::open(eng::KnownAddress where) {
    const char* address = knownAddress(where);
    if (!address) return;
    // SDL hands the address to the desktop's opener directly, with no shell in between.
    if (SDL_OpenURL(address) != 0)
        std::fprintf(stderr, "cannot open %s: %s\n", address, SDL_GetError());
}

void DesktopDevice::quit() {
    // The event is only queued, so quit returns to its caller and the closing happens when the
    // events are next read.
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

std::tm DesktopDevice::localTime() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int DesktopDevice::utcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included: two hours ahead gives 7200.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace app
