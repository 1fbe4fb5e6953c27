#include "bench/play/OwnFloor.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

Uint32 windowFormat(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

// An opaque gradient, or a round blob filling its box with a soft edge a couple of pixels
// wide and nothing beyond it, as the game's art is: solid inside, smooth at its outline.
app::TexturePtr makeTexture(SDL_Renderer* renderer, int w, int h, bool opaque) {
    const Uint32 format = opaque ? windowFormat(renderer) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    app::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float d = std::sqrt(dx * dx + dy * dy) * 2;        // 1 on the edge of the blob
            const float edge = (1 - d) * float(std::min(w, h)) / 4;  // about 2 pixels wide
            const Uint8 a = opaque ? 255 : Uint8(std::lround(std::clamp(edge, 0.0f, 1.0f) * 255));
            row[x] = SDL_MapRGBA(s->format, Uint8(x * 255 / w), Uint8(y * 255 / h), 128, a);
        }
    }
    app::TexturePtr t(SDL_CreateTextureFromSurface(renderer, s.get()));
    if (t) SDL_SetTextureBlendMode(t.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

OwnFloor::OwnFloor(SDL_Renderer* renderer, const std::vector<app::SdlRenderer::Drawn>& frame)
    : renderer_(renderer) {
    for (const auto& d : frame) {
        SDL_Rect at{int(std::lround(d.dst.x)), int(std::lround(d.dst.y)), int(std::lround(d.dst.w)),
                    int(std::lround(d.dst.h))};
        if (!d.vertices.empty()) {
            // A fill drawn as triangles: a box of its extent.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const SDL_Vertex& v : d.vertices) {
                x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
                y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            }
            at = SDL_Rect{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
        }
        if (at.w < 1 || at.h < 1) continue;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (d.texture) SDL_GetTextureBlendMode(d.texture, &mode);
        if (app::TexturePtr t = makeTexture(renderer, at.w, at.h, mode == SDL_BLENDMODE_NONE))
            copies_.push_back(Copy{std::move(t), at});
    }
}

void OwnFloor::drawFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const Copy& c : copies_) SDL_RenderCopy(renderer_, c.texture.get(), nullptr, &c.at);
    SDL_RenderPresent(renderer_);
}

}  // namespace bench
