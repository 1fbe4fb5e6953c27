#include "app/desktop/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/RegularFile.h"

namespace app {

namespace {

// Bigger than any screen; keeps a wildly scaled sprite from asking for gigabytes.
constexpr int kMaxSide = 4096;

// Names come from game data; they may name subfolders of art/ but never leave it.
bool safeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

SDL_Surface* rasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

// A number from an attribute of the root <svg> tag, in plain units or px; 0 when absent.
float attribute(const std::string& tag, const char* name) {
    const std::string at = std::string(" ") + name + "=";
    const size_t p = tag.find(at);
    if (p == std::string::npos || p + at.size() >= tag.size()) return 0;
    const char quote = tag[p + at.size()];
    if (quote != '"' && quote != '\'') return 0;
    const size_t start = p + at.size() + 1, end = tag.find(quote, start);
    if (end == std::string::npos) return 0;
    const std::string value = tag.substr(start, end - start);
    char* rest = nullptr;
    const float v = std::strtof(value.c_str(), &rest);
    if (rest == value.c_str() || !(v > 0) || !std::isfinite(v)) return 0;
    const std::string unit = rest;
    return unit.empty() || unit == "px" ? v : 0;
}

// The SVG's own size as the rasteriser reads it: width and height, else the viewBox's.
void naturalSize(const std::string& svg, float* width, float* height) {
    *width = *height = 0;
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string::npos ? open : svg.find('>', open);
    if (close == std::string::npos) return;
    const std::string tag = svg.substr(open, close - open);
    *width = attribute(tag, "width");
    *height = attribute(tag, "height");
    if (*width > 0 && *height > 0) return;
    const size_t vb = tag.find("viewBox=");
    if (vb == std::string::npos || vb + 9 >= tag.size()) return;
    float x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(tag.c_str() + vb + 9, "%f %f %f %f", &x, &y, &w, &h) == 4 && w > 0 && h > 0)
        *width = w, *height = h;
    else
        *width = *height = 0;
}

int ceilSide(float v) {
    return std::clamp(int(std::ceil(v - 1e-3f)), 1, kMaxSide);
}

// Up to the next step of the ladder: eight steps to a doubling.
float onLadder(float scale) {
    return std::exp2(std::ceil(std::log2(scale) * 8 - 1e-4f) / 8);
}

// Marks opaque textures (their user data points here).
char opaqueMark;

// Whether the picture hides what is below it. Art drawn edge to edge may leave a few pixels
// of its seams not quite covered; with the edges solid and such pixels rare it counts as
// opaque, and they are made solid, so it can be copied without blending.
bool makeOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    const Uint32 amask = s->format->Amask;
    size_t seams = 0;
    bool edgesSolid = true;
    for (int y = 0; y < s->h && edgesSolid; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & amask) == amask) continue;
            if (y == 0 || y == s->h - 1 || x == 0 || x == s->w - 1) {
                edgesSolid = false;
                break;
            }
            ++seams;
        }
    }
    const bool opaque = edgesSolid && seams * 200 <= size_t(s->w) * s->h;
    if (opaque && seams > 0) {
        for (int y = 0; y < s->h; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) row[x] |= amask;
        }
    }
    SDL_UnlockSurface(s);
    return opaque;
}

// Rewrites a 32-bit surface's pixels into another 32-bit format where they lie, and returns a
// surface of that format over the same pixels (valid while `s` is), or null when either format
// is not plain 8-bit channels in 32 bits.
SDL_Surface* recolourInPlace(SDL_Surface* s, Uint32 format) {
    SDL_PixelFormat* to = SDL_AllocFormat(format);
    const SDL_PixelFormat* from = s->format;
    SDL_Surface* out = nullptr;
    auto plain = [](const SDL_PixelFormat* f) {
        return f->BytesPerPixel == 4 && f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0 &&
               (f->Amask == 0 || f->Aloss == 0);
    };
    if (to && plain(from) && plain(to) && !SDL_MUSTLOCK(s)) {
        const Uint32 opaque = from->Amask ? 0 : to->Amask;  // no alpha to carry: solid
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                Uint32 q = ((p & from->Rmask) >> from->Rshift) << to->Rshift |
                           ((p & from->Gmask) >> from->Gshift) << to->Gshift |
                           ((p & from->Bmask) >> from->Bshift) << to->Bshift | opaque;
                if (from->Amask && to->Amask)
                    q |= ((p & from->Amask) >> from->Ashift) << to->Ashift;
                row[x] = q;
            }
        }
        out = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, format);
    }
    if (to) SDL_FreeFormat(to);
    return out;
}

bool textureFormatOf(SDL_Renderer* renderer, Uint32 format) {
    SDL_RendererInfo info;
    if (format == SDL_PIXELFORMAT_UNKNOWN || SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == format) return true;
    return false;
}

Uint32 opaqueFormatOf(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 wanted =
        window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    return textureFormatOf(renderer, wanted) ? wanted : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

// The target's channel order with alpha: blending such art into the window needs no swap of
// red and blue per pixel, which SDL's software blitter does on a much slower path.
Uint32 blendFormatOf(SDL_Renderer* renderer, Uint32 opaque) {
    Uint32 wanted = SDL_PIXELFORMAT_ARGB8888;
    switch (opaque) {
        case SDL_PIXELFORMAT_BGR888:
        case SDL_PIXELFORMAT_ABGR8888:
            wanted = SDL_PIXELFORMAT_ABGR8888;
            break;
        case SDL_PIXELFORMAT_RGBX8888:
        case SDL_PIXELFORMAT_RGBA8888:
            wanted = SDL_PIXELFORMAT_RGBA8888;
            break;
        case SDL_PIXELFORMAT_BGRX8888:
        case SDL_PIXELFORMAT_BGRA8888:
            wanted = SDL_PIXELFORMAT_BGRA8888;
            break;
        default:
            break;
    }
    return textureFormatOf(renderer, wanted) ? wanted : Uint32(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string dataDir, std::size_t maxTextures,
                           std::size_t maxBytes, std::string artCacheFolder)
    : renderer_(renderer),
      dataDir_(std::move(dataDir)),
      disk_(std::move(artCacheFolder)),
      opaqueFormat_(opaqueFormatOf(renderer)),
      blendFormat_(blendFormatOf(renderer, opaqueFormat_)),
      textures_(maxTextures, maxBytes) {
    IMG_Init(IMG_INIT_PNG);
    disk_.trim(std::uintmax_t(256) << 20);
}

bool PictureCache::opaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

void PictureCache::takeFinished(bool wait) {
    for (auto it = finishing_.begin(); it != finishing_.end();) {
        if (!wait && it->surface.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        SurfacePtr surface = it->surface.get();
        ++rasterisations_;
        if (surface) {
            key_ = it->key;
            adopt(it->name, std::move(surface));
        }
        it = finishing_.erase(it);
    }
}

void PictureCache::finish() {
    takeFinished(true);
}

void PictureCache::newFrame() {
    takeFinished(false);
    textures_.newFrame();
    ++frame_;
    std::swap(askedBefore_, askedNow_);
    for (auto it = askedNow_.begin(); it != askedNow_.end();) {
        if (it->second.empty()) {
            it = askedNow_.erase(it);
        } else {
            it->second.clear();
            ++it;
        }
    }
    std::erase_if(unsettled_, [this](const auto& e) { return e.second.lastFrame + 1 < frame_; });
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
    std::string svgProblem, pngProblem;
    if (auto svg =
            eng::readRegularFile(pathOf(name, ".svg"), eng::kMaxDataFileBytes, &svgProblem)) {
        src.bytes = std::move(*svg);
        // SDL_image leaks what it parsed from a file that is no SVG at all; don't hand it one.
        if (src.bytes.find("<svg") == std::string::npos) {
            reportMissing(name, pathOf(name, ".svg") + " is not an SVG");
            return nullptr;
        }
        src.svg = true;
        naturalSize(src.bytes, &src.width, &src.height);
        src.hash = ArtDiskCache::hash(src.bytes);
    } else if (auto png = eng::readRegularFile(pathOf(name, ".png"), eng::kMaxDataFileBytes,
                                               &pngProblem)) {
        src.bytes = std::move(*png);
    } else {
        reportMissing(name, svgProblem != "missing"   ? pathOf(name, ".svg") + ": " + svgProblem
                            : pngProblem != "missing" ? pathOf(name, ".png") + ": " + pngProblem
                                                      : "no " + pathOf(name, ".svg") + " or .png");
        return nullptr;
    }
    return &sources_.emplace(name, std::move(src)).first->second;
}

PictureCache::Raster PictureCache::rasterFor(const Source& src, int width, int height,
                                             bool ladder) const {
    if (src.width <= 0 || src.height <= 0) return {width, height};
    const float sx = width / src.width, sy = height / src.height;
    const float fit = std::min(sx, sy);
    // The reader fits the picture inside the size asked, keeping its proportions.
    const bool fits =
        ceilSide(src.width * fit) >= width - 1 && ceilSide(src.height * fit) >= height - 1;
    if (fits) {
        if (!ladder) return {width, height};
        const float s = onLadder(fit);
        return {ceilSide(src.width * s), ceilSide(src.height * s)};
    }
    // Out of proportion: cover the box along the longer way and squeeze when drawn, which stays
    // sharp where fitting would blur. The other side follows, so only one side keys it.
    const bool wide = sx > sy;
    const float cover = ladder ? onLadder(std::max(sx, sy)) : std::max(sx, sy);
    if ((wide ? src.height : src.width) * cover > kMaxSide) return {width, height};
    if (wide) return {ladder ? ceilSide(src.width * cover) : width, 0};
    return {0, ladder ? ceilSide(src.height * cover) : height};
}

SurfacePtr PictureCache::produce(const Source& src, Raster r, bool* fresh) const {
    *fresh = false;
    if (SurfacePtr kept = disk_.load(src.hash, r.width, r.height)) return kept;
    *fresh = true;
    SurfacePtr surface(rasteriseSvg(src.bytes, r.width, r.height));
    if (surface && surface->format->BytesPerPixel == 4)
        disk_.store(src.hash, r.width, r.height, surface.get());
    return surface;
}

SurfacePtr PictureCache::rasterise(const std::string& name, const Source& src, Raster r) {
    SurfacePtr surface;
    if (src.svg) {
        bool fresh = false;
        surface = produce(src, r, &fresh);
        if (fresh) ++rasterisations_;
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
        if (rw) surface.reset(IMG_Load_RW(rw, 1));
    }
    if (!surface) reportMissing(name, IMG_GetError());
    return surface;
}

void PictureCache::prepare(const std::vector<Wanted>& wanted) {
    struct Job {
        std::string name, key;
        const Source* src;
        Raster raster;
        SurfacePtr surface;
        bool fresh = false;
    };
    std::vector<Job> jobs;
    for (const Wanted& w : wanted) {
        if (w.width <= 0 || w.height <= 0 || missing_.count(*w.name)) continue;
        // Drawn last frame: perhaps moving, which get() knows how to treat.
        if (auto it = askedBefore_.find(*w.name); it != askedBefore_.end() && !it->second.empty())
            continue;
        const Source* src = source(*w.name);
        if (!src || !src->svg) continue;
        const Raster r =
            rasterFor(*src, std::min(w.width, kMaxSide), std::min(w.height, kMaxSide), false);
        makeKey(*w.name, *src, r);
        if (textures_.find(key_)) continue;
        bool queued = false;
        for (const Job& j : jobs) queued = queued || j.key == key_;
        if (!queued) jobs.push_back(Job{*w.name, key_, src, r, nullptr, false});
    }
    // The first pictures of a window: a large one not on disk is drawn from a preview of half
    // its size until its whole raster, made meanwhile, is done. Rasterising takes about four
    // times as long for twice the size, and the background of a full screen would otherwise
    // keep the first picture waiting.
    constexpr std::size_t kPreviewPixels = std::size_t(1) << 20;
    if (previewFirstFrame_ && textures_.size() == 0 && finishing_.empty()) {
        for (Job& j : jobs) {
            if (j.raster.width <= 1 && j.raster.height <= 1) continue;
            const std::size_t w = std::size_t(std::max(j.raster.width, 0));
            const std::size_t h = std::size_t(std::max(j.raster.height, 0));
            const std::size_t pixels = w && h ? w * h : (w + h) * (w + h) / 2;
            if (pixels < kPreviewPixels || disk_.has(j.src->hash, j.raster.width, j.raster.height))
                continue;
            const Source* src = j.src;
            const Raster whole = j.raster;
            finishing_.push_back(
                Finishing{j.name, j.key, "", std::async(std::launch::async, [this, src, whole] {
                              bool fresh = false;
                              return produce(*src, whole, &fresh);
                          })});
            j.raster = Raster{whole.width / 2, whole.height / 2};
            makeKey(j.name, *src, j.raster);
            j.key = key_;
            finishing_.back().previewKey = j.key;
        }
    }
    if (jobs.size() < 2 && finishing_.empty()) return;  // get() does one as quickly
    // A round of as many pictures as there are threads at a time, and no more than about two
    // screens' worth of pixels, each made a texture and its pixels let go before the next round:
    // a screen full of art never has it all twice over.
    constexpr std::size_t kRoundBytes = std::size_t(24) << 20;
    auto bytesOf = [](const Job& j) {
        const float aspect =
            j.src->width > 0 && j.src->height > 0 ? j.src->width / j.src->height : 1;
        const float w = j.raster.width > 0 ? float(j.raster.width) : j.raster.height * aspect;
        const float h = j.raster.height > 0 ? float(j.raster.height) : j.raster.width / aspect;
        return std::size_t(w * h * 4);
    };
    const size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (size_t round = 0, end = 0; round < jobs.size(); round = end) {
        std::size_t bytes = bytesOf(jobs[round]);
        for (end = round + 1; end < jobs.size() && end - round < threads &&
                              bytes + bytesOf(jobs[end]) <= kRoundBytes;
             ++end)
            bytes += bytesOf(jobs[end]);
        textures_.makeRoom(bytes);
        std::atomic<size_t> next{round};
        auto work = [&, end] {
            for (size_t i; (i = next.fetch_add(1)) < end;)
                jobs[i].surface = produce(*jobs[i].src, jobs[i].raster, &jobs[i].fresh);
        };
        std::vector<std::thread> pool;
        for (size_t t = round + 1; t < end; ++t) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        for (size_t i = round; i < end; ++i) {
            Job& j = jobs[i];
            if (j.fresh) ++rasterisations_;
            if (!j.surface) continue;  // get() will try again and say why
            key_ = j.key;
            adopt(j.name, std::move(j.surface));
        }
    }
}

void PictureCache::makeKey(const std::string& name, const Source& src, Raster r) {
    key_.assign(name);
    if (!src.svg) {
        key_.append("@png");
        return;
    }
    char digits[32];
    const int n = std::snprintf(digits, sizeof digits, "@%dx%d", r.width, r.height);
    key_.append(digits, size_t(n));
}

SDL_Texture* PictureCache::textureFor(const std::string& name, const Source& src, Raster r) {
    makeKey(name, src, r);
    if (TexturePtr* hit = textures_.find(key_)) return hit->get();
    for (const Finishing& f : finishing_) {
        if (f.key != key_) continue;
        if (TexturePtr* preview = textures_.find(f.previewKey)) return preview->get();
    }
    SurfacePtr surface = rasterise(name, src, r);
    if (!surface) return nullptr;
    return adopt(name, std::move(surface));
}

SDL_Texture* PictureCache::adopt(const std::string& name, SurfacePtr surface) {
    const std::string key = key_;
    const bool solid = makeOpaque(surface.get());
    // Art in the target's own format: copied as it is, with nothing to convert per pixel. The
    // pixels are converted where they are, so a screen-sized picture is never held three times.
    const Uint32 format = solid ? opaqueFormat_ : blendFormat_;
    SurfacePtr converted;
    if (surface->format->format != format) {
        converted.reset(recolourInPlace(surface.get(), format));
        if (!converted) converted.reset(SDL_ConvertSurfaceFormat(surface.get(), format, 0));
    }
    SDL_Surface* pixels = converted ? converted.get() : surface.get();
    const std::size_t bytes = std::size_t(pixels->w) * pixels->h * 4;
    textures_.makeRoom(bytes);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels));
    if (!texture) {
        reportMissing(name, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (solid) SDL_SetTextureUserData(texture.get(), &opaqueMark);
    converted.reset();
    surface.reset();
    unsettled_.erase(key);
    return textures_.insert(key, std::move(texture), bytes).get();
}

// Asked for at a size near, but not at, one it was drawn at in the last frame: on its way
// somewhere; or drawn from the ladder in the last frame and not yet held still long enough.
bool PictureCache::moving(const std::string& name, int width, int height) {
    auto it = askedBefore_.find(name);
    if (it == askedBefore_.end()) return false;
    const auto& sizes = it->second;
    if (std::find(sizes.begin(), sizes.end(), std::pair(width, height)) != sizes.end())
        return false;
    return std::any_of(sizes.begin(), sizes.end(), [&](const std::pair<int, int>& s) {
        return std::abs(s.first - width) * 4 <= width && std::abs(s.second - height) * 4 <= height;
    });
}

// Held at this size in every frame for a while: worth its own rasterisation.
bool PictureCache::settled(const std::string& key) {
    constexpr uint64_t kSettleMs = 300;
    const uint64_t now = SDL_GetTicks64();
    Seen& seen = unsettled_[key];
    if (seen.lastFrame + 1 != frame_ && seen.lastFrame != frame_) seen.sinceTicks = now;
    seen.lastFrame = frame_;
    return now - seen.sinceTicks >= kSettleMs;
}

SDL_Texture* PictureCache::get(const std::string& name, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || missing_.count(name)) return nullptr;
    const Source* src = source(name);
    if (!src) return nullptr;
    if (!src->svg) return textureFor(name, *src, Raster{});

    const int w = std::min(pixelWidth, kMaxSide);
    const int h = std::min(pixelHeight, kMaxSide);
    askedNow_[name].emplace_back(w, h);
    const Raster exact = rasterFor(*src, w, h, false);
    makeKey(name, *src, exact);
    if (TexturePtr* hit = textures_.find(key_)) return hit->get();
    const std::string exactKey = key_;
    const bool onTheWay = moving(name, w, h) || unsettled_.count(exactKey) != 0;
    if (onTheWay && !settled(exactKey)) return textureFor(name, *src, rasterFor(*src, w, h, true));
    return textureFor(name, *src, exact);
}

}  // namespace app
