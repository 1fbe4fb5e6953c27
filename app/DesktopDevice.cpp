#include "app/DesktopDevice.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

namespace app {

const char* DesktopDevice::addressOf(eng::KnownAddress where) {
    switch (where) {
        case eng::KnownAddress::StorePage:
            return "https://play.google.com/store/apps/details?id=com.counterrush.game";
        case eng::KnownAddress::MakerPage:
            return "https://play.google.com/store/apps/developer?id=Counter+Rush+Games";
        case eng::KnownAddress::PrivacyPolicy:
            return "https://counterrush.example/privacy";
    }
    return nullptr;
}

void DesktopDevice::open(eng::KnownAddress where) {
    const char* address = addressOf(where);
    if (!address) return;
    // SDL hands the address to the desktop's opener directly, with no shell in between.
    if (SDL_OpenURL(address) != 0)
        std::fprintf(stderr, "cannot open %s: %s\n", address, SDL_GetError());
}

void DesktopDevice::quit() {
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

}  // namespace app
