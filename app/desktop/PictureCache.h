#pragma once
// Art as textures. SVG is rasterised at the pixel size it is drawn at, so it stays sharp at any
// window size. Textures are kept by the size actually rasterised, within a bound on count and
// bytes, so sizes no longer drawn (a window being resized) do not pile up:
// - a picture drawn out of its proportions is rasterised to cover its box along one axis and
//   squeezed along the other, so a bar shrinking along one axis keeps its one texture;
// - a picture whose size keeps changing (a pop, a growing drink) is drawn scaled from sizes on
//   a ladder of steps about 9% apart until it holds one size, so an animation rasterises a
//   handful of sizes once instead of one every frame.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/desktop/ArtDiskCache.h"
#include "app/desktop/LruCache.h"
#include "app/desktop/SdlHandles.h"

namespace app {

class PictureCache {
  public:
    // Pictures are read from <dataDir>/art/<name>.svg, or <name>.png when there is no SVG.
    // With an art cache folder, rasterised SVGs are kept there between runs (ArtDiskCache).
    PictureCache(SDL_Renderer* renderer, std::string dataDir, std::size_t maxTextures = 256,
                 std::size_t maxBytes = std::size_t(48) << 20, std::string artCacheFolder = "");

    // Pictures a frame is about to ask for. Those not yet kept at their size, and not on their
    // way somewhere, are read or rasterised at once on worker threads, so a first frame full
    // of new art takes a fraction of the time.
    struct Wanted {
        const std::string* name;
        int width, height;
    };
    void prepare(const std::vector<Wanted>& wanted);

    // The picture for a draw of that many pixels, or nullptr when there is no such picture
    // (reported once per name on stderr). A PNG comes at its own size, to be scaled. The
    // texture may be a little off that size; the caller scales it to its box.
    SDL_Texture* get(const std::string& name, int pixelWidth, int pixelHeight);
    // Whether every pixel of a texture from get() is opaque (so it needs no blending).
    static bool opaque(SDL_Texture* texture);

    // Call once per drawn frame: textures used in the current frame are never evicted. Takes
    // in the pictures finished since on their own threads (see previewFirstFrame).
    void newFrame();
    // For a window that shows no picture yet: its first frame with pictures does not wait for
    // a large one that is not kept on disk. It is drawn from a raster of half its size
    // meanwhile, and the whole one, rasterised on a thread of its own, replaces it in a later
    // frame.
    void previewFirstFrame(bool on) { previewFirstFrame_ = on; }
    // Whether pictures are still being finished on their own threads.
    bool finishing() const { return !finishing_.empty(); }
    // Waits for those and takes them in: what is drawn next is the whole picture.
    void finish();
    // Bytes of textures to keep at most, from the next frame on.
    void setMaxBytes(std::size_t maxBytes) { textures_.setMaxCost(maxBytes); }
    std::size_t textureCount() const { return textures_.size(); }
    std::size_t textureBytes() const { return textures_.cost(); }
    std::size_t peakTextureBytes() const { return textures_.peakCost(); }
    // SVG rasterisations done so far, for the benchmarks.
    std::size_t rasterisations() const { return rasterisations_; }

  private:
    struct Source {
        bool svg = false;
        std::string bytes;  // the file: SVG text or PNG bytes
        float width = 0;    // the SVG's own size in its units; 0 when it does not say
        float height = 0;
        uint64_t hash = 0;  // of the SVG text, naming its entries in the art cache
    };
    // What to rasterise for a box: a size to fit inside, one of them 0 to follow the other.
    struct Raster {
        int width = 0, height = 0;
    };
    struct Seen {
        uint64_t lastFrame = 0;
        uint64_t sinceTicks = 0;  // when it began to be asked for in every frame
    };

    const Source* source(const std::string& name);
    Raster rasterFor(const Source& src, int width, int height, bool onLadder) const;
    void makeKey(const std::string& name, const Source& src, Raster r);  // into key_
    SDL_Texture* textureFor(const std::string& name, const Source& src, Raster r);
    bool moving(const std::string& name, int width, int height);
    bool settled(const std::string& key);
    SurfacePtr rasterise(const std::string& name, const Source& src, Raster r);
    // Read from the art cache, else rasterised and kept there; thread-safe. *fresh tells which.
    SurfacePtr produce(const Source& src, Raster r, bool* fresh) const;
    // Makes and keeps the texture for key_ from a rasterised picture.
    SDL_Texture* adopt(const std::string& name, SurfacePtr surface);
    void reportMissing(const std::string& name, const std::string& why);
    std::string pathOf(const std::string& name, const char* extension) const;

    SDL_Renderer* renderer_;
    std::string dataDir_;
    ArtDiskCache disk_;
    Uint32 opaqueFormat_;  // the target's own format, for pictures drawn without blending
    Uint32 blendFormat_;   // the same channel order with alpha, for the others
    LruCache<TexturePtr> textures_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_set<std::string> missing_;
    std::size_t rasterisations_ = 0;
    uint64_t frame_ = 0;
    // Sizes each picture was asked for in the last frame and in this one.
    std::unordered_map<std::string, std::vector<std::pair<int, int>>> askedBefore_, askedNow_;
    std::unordered_map<std::string, Seen> unsettled_;  // exact sizes drawn from the ladder
    std::string key_;                                  // reused, to build keys without allocating
    // Pictures rasterised on threads of their own, and the preview drawn until each is done.
    struct Finishing {
        std::string name, key, previewKey;
        std::future<SurfacePtr> surface;
    };
    std::vector<Finishing> finishing_;
    bool previewFirstFrame_ = false;
    // Takes in the finished pictures, or, waiting, all of them.
    void takeFinished(bool wait);
};

}  // namespace app
