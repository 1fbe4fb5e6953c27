#pragma once
// Art as textures. SVG is rasterised at exactly the pixel size it is drawn at, so it stays
// sharp at any window size; the textures are kept by (name, size) within a bound, so a window
// being resized continuously does not pile up textures of sizes no longer drawn.
#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/sdl/LruCache.h"
#include "app/sdl/SdlHandles.h"

namespace app {

class PictureCache {
  public:
    // Pictures are read from <dataDir>/art/<name>.svg, or <name>.png when there is no SVG.
    PictureCache(SDL_Renderer* renderer, std::string dataDir, std::size_t maxTextures = 256,
                 std::size_t maxBytes = std::size_t(256) << 20);

    // The picture for a draw of that many pixels, or nullptr when there is no such picture
    // (reported once per name on stderr). A PNG comes at its own size, to be scaled.
    SDL_Texture* get(const std::string& name, int pixelWidth, int pixelHeight);

    // Call once per drawn frame: textures used in the current frame are never evicted.
    void newFrame() { textures_.newFrame(); }
    std::size_t textureCount() const { return textures_.size(); }
    // SVG rasterisations done so far, for the benchmarks.
    std::size_t rasterisations() const { return rasterisations_; }

  private:
    struct Source {
        bool svg = false;
        std::string bytes;  // SVG text; PNGs are read from disk when (re)needed
    };

    const Source* source(const std::string& name);
    SurfacePtr rasterise(const std::string& name, const Source& src, int width, int height);
    void reportMissing(const std::string& name, const std::string& why);
    std::string pathOf(const std::string& name, const char* extension) const;

    SDL_Renderer* renderer_;
    std::string dataDir_;
    LruCache<TexturePtr> textures_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_set<std::string> missing_;
    std::size_t rasterisations_ = 0;
};

}  // namespace app
