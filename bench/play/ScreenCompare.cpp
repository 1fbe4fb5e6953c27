#include "bench/play/ScreenCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "app/sdl/SdlHandles.h"

namespace bench {

namespace {

app::SurfacePtr load(const std::string& file) {
    app::SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return app::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

bool compareScreens(const std::string& a, const std::string& b, int near, Difference* out,
                    std::string* error) {
    app::SurfacePtr sa = load(a), sb = load(b);
    if (!sa || !sb) {
        *error = std::string("cannot read ") + (sa ? b : a) + ": " + IMG_GetError();
        return false;
    }
    *out = Difference{};
    out->sameSize = sa->w == sb->w && sa->h == sb->h;
    if (!out->sameSize) return true;
    double sum = 0;
    long far = 0;
    for (int y = 0; y < sa->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(sa->pixels) + y * sa->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(sb->pixels) + y * sb->pitch);
        for (int x = 0; x < sa->w; ++x) {
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(int((ra[x] >> shift) & 0xff) - int((rb[x] >> shift) & 0xff));
                sum += d;
                worst = std::max(worst, d);
            }
            out->maxLevels = std::max(out->maxLevels, worst);
            if (worst > near) ++far;
        }
    }
    const double pixels = double(sa->w) * sa->h;
    out->meanLevels = sum / (pixels * 3);
    out->farFraction = far / pixels;
    return true;
}

}  // namespace bench
