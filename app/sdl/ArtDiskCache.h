#pragma once
// Rasterised art kept on disk between runs, so a launch reads its pictures instead of
// rasterising them again. Entries are named by a hash of the SVG's text and the size asked for,
// so changed art never reads an old entry; each carries a checksum, and one that is damaged,
// short or foreign is ignored and written afresh. Lives in $XDG_CACHE_HOME/counter-rush/art
// (usually ~/.cache/counter-rush/art); without a home it does nothing.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "app/sdl/SdlHandles.h"

namespace app {

class ArtDiskCache {
  public:
    // The player's cache folder, or `folder` when given (tests, benchmarks).
    explicit ArtDiskCache(std::string folder = defaultFolder());

    // Deletes the least recently written entries until the folder holds at most maxBytes:
    // art that changed or sizes no longer drawn must not pile up over the years.
    void trim(uintmax_t maxBytes) const;
    static std::string defaultFolder();

    static uint64_t hash(const std::string& bytes);
    // The picture rasterised from an SVG whose text hashes to svgHash, asked for at
    // width x height (0 for a side that follows the other), or null when not kept.
    SurfacePtr load(uint64_t svgHash, int width, int height) const;
    // Whether an entry is there for it (not whether it is sound: load() tells).
    bool has(uint64_t svgHash, int width, int height) const;
    // Keeps a 32-bit surface; failures only mean the next launch rasterises again.
    void store(uint64_t svgHash, int width, int height, SDL_Surface* surface) const;

    std::string pathOf(uint64_t svgHash, int width, int height) const;

  private:
    std::string folder_;
};

}  // namespace app
