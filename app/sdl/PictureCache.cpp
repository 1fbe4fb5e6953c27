#include "app/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// Bigger than any screen; keeps a wildly scaled sprite from asking for gigabytes.
constexpr int kMaxSide = 4096;

// Names come from game data; they may name subfolders of art/ but never leave it.
bool safeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

bool readFile(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *out = buffer.str();
    return true;
}

SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

bool fileExists(const std::string& path) {
    return std::ifstream(path).good();
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string dataDir, std::size_t maxTextures,
                           std::size_t maxBytes)
    : renderer_(renderer), dataDir_(std::move(dataDir)), textures_(maxTextures, maxBytes) {
    IMG_Init(IMG_INIT_PNG);
}

std::string PictureCache::pathOf(const std::string& name, const char* extension) const {
    return dataDir_ + "/art/" + name + extension;
}

void PictureCache::reportMissing(const std::string& name, const std::string& why) {
    if (missing_.insert(name).second) {
        std::fprintf(stderr, "counter-rush: picture \"%s\" not drawn: %s\n", name.c_str(),
                     why.c_str());
    }
}

const PictureCache::Source* PictureCache::source(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end()) return &it->second;
    if (!safeName(name)) {
        reportMissing(name, "not a picture name");
        return nullptr;
    }
    Source src;
    if (readFile(pathOf(name, ".svg"), &src.bytes)) {
        // SDL_image leaks what it parsed from a file that is no SVG at all; don't hand it one.
        if (src.bytes.find("<svg") == std::string::npos) {
            reportMissing(name, pathOf(name, ".svg") + " is not an SVG");
            return nullptr;
        }
        src.svg = true;
    } else if (!fileExists(pathOf(name, ".png"))) {
        reportMissing(name, "no " + pathOf(name, ".svg") + " or .png");
        return nullptr;
    }
    return &sources_.emplace(name, std::move(src)).first->second;
}

SurfacePtr PictureCache::rasterise(const std::string& name, const Source& src, int width,
                                   int height) {
    SurfacePtr surface(src.svg ? rasteriseSvg(src.bytes, width, height)
                               : IMG_Load(pathOf(name, ".png").c_str()));
    // The SVG reader keeps the picture's proportions, fitting it inside the size asked. A
    // sprite stretched out of those proportions is rasterised to cover the size instead and
    // squeezed along one axis when drawn, which stays sharp where fitting would blur.
    if (surface && src.svg && (surface->w < width - 1 || surface->h < height - 1)) {
        const bool wide = surface->w < width - 1;
        const double aspect = double(surface->w) / surface->h;
        const double other = wide ? width / aspect : height * aspect;
        if (other <= kMaxSide) {
            if (SDL_Surface* cover = rasteriseSvg(src.bytes, wide ? width : 0, wide ? 0 : height)) {
                surface.reset(cover);
            }
        }
    }
    if (!surface) reportMissing(name, IMG_GetError());
    return surface;
}

SDL_Texture* PictureCache::get(const std::string& name, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || missing_.count(name)) return nullptr;
    const Source* src = source(name);
    if (!src) return nullptr;

    const int w = std::min(pixelWidth, kMaxSide);
    const int h = std::min(pixelHeight, kMaxSide);
    const std::string key =
        src->svg ? name + '@' + std::to_string(w) + 'x' + std::to_string(h) : name + "@png";
    if (TexturePtr* hit = textures_.find(key)) return hit->get();

    SurfacePtr surface = rasterise(name, *src, w, h);
    if (src->svg) ++rasterisations_;
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        reportMissing(name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    const std::size_t bytes = std::size_t(surface->w) * surface->h * 4;
    return textures_.insert(key, std::move(texture), bytes).get();
}

}  // namespace app
