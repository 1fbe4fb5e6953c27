/*
 * Decodes two image files into one 32-bit pixel layout and, if their sizes match, measures them in
 * a single pass. The mean compares pixels at the same place, so it feels a shift. The far share
 * and the maximum search a 3 by 3 neighbourhood instead, which forgives one.
 */
#include "bench/play/ScreenCompare.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "app/desktop/SdlHandles.h"

namespace bench {

namespace {

app::SurfacePtr load(const std::string& file) {
    app::SurfacePtr raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return app::SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Uint32 at(const SDL_Surface* s, int x, int y) {
    // The pitch is in bytes, so the row is found before the cast to pixels.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

int worstChannel(Uint32 a, Uint32 b) {
    int worst = 0;
    // Alpha, the top byte, is left out: 0xff102030 against 0x00102830 gives 8.
    for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return worst;
}

// How far a pixel of one is from the closest of the other's pixels around the same place: a
// picture placed or sized a pixel differently is still the same picture.
int distance(const SDL_Surface* a, const SDL_Surface* b, int x, int y) {
    int best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int bx = x + dx, by = y + dy;
            if (bx < 0 || by < 0 || bx >= b->w || by >= b->h) continue;
            best = std::min(best, worstChannel(at(a, x, y), at(b, bx, by)));
        }
    return best;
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
    // Still a success: the caller must check sameSize, as the measures stay 0.
    if (!out->sameSize) return true;
    double sum = 0;
    long far = 0;
    for (int y = 0; y < sa->h; ++y) {
        for (int x = 0; x < sa->w; ++x) {
            sum += worstChannel(at(sa.get(), x, y), at(sb.get(), x, y));
            // Taken both ways: where a has a lone white dot and b is all black, a's dot is 255
            // from b, but b's pixel finds black beside the dot and gives 0.
            const int d =
                std::max(distance(sa.get(), sb.get(), x, y), distance(sb.get(), sa.get(), x, y));
            out->maxLevels = std::max(out->maxLevels, d);
            if (d > near) ++far;
        }
    }
    const double pixels = double(sa->w) * sa->h;
    out->meanLevels = sum / pixels;
    out->farFraction = far / pixels;
    return true;
}

}  // namespace bench
