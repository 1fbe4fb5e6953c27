/*
 * Turns strings into outlined text textures and keeps them for reuse. get() looks an image up by
 * everything that affects its pixels; on a miss it takes a font pair from fonts(), renders outline
 * and fill, merges them on a canvas and uploads that. ready() starts SDL_ttf and measures the font
 * on first need, and remembers a failure so that later calls return at once.
 */
#include "app/sdl/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace app {

namespace {

constexpr int kMaxCapHeight = 512;
constexpr int kProbePoints = 100;
// Dark, slightly see-through: tinted by the text colour it becomes a deep shade of it.
constexpr SDL_Color kOutline{40, 32, 28, 210};

// Scales one channel by another, with 255 leaving it unchanged: 40 by 128 gives 20. The product is
// computed as int, so it cannot overflow a byte.
Uint8 tint(Uint8 channel, Uint8 by) {
    return Uint8(channel * by / 255);
}

int capHeightOf(TTF_Font* font) {
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    // The top of an H above the baseline is the height of a capital in pixels; 0 stands for
    // failure.
    return maxy;
}

int wrappedAlign(eng::TextAlign align) {
    switch (align) {
        case eng::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case eng::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

std::string TextCache::findFont(const std::string& dataDir) {
    const std::string bundled = dataDir + "/fonts/Quicksand-Bold.ttf";
    if (std::ifstream(bundled).good()) return bundled;
    // The fallback path is not tested here; if it cannot be opened, ready() reports it.
    return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

// Font pairs are inserted with a weight of 1, so six is the bound either way, while images are
// weighed in bytes up to 8 MiB.
TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      fontPath_(std::move(fontPath)),
      fonts_(6, 6),
      images_(256, std::size_t(8) << 20) {}

TextCache::~TextCache() {
    // Fonts have to be closed before TTF_Quit, and members would otherwise be destroyed only after
    // this body.
    images_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

void TextCache::newFrame() {
    fonts_.newFrame();
    images_.newFrame();
}

bool TextCache::ready() {
    if (failed_) return false;
    if (capPerPoint_ > 0) return true;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "counter-rush: no text: %s\n", TTF_GetError());
            failed_ = true;
            return false;
        }
        ttfStarted_ = true;
    }
    FontPtr probe(TTF_OpenFont(fontPath_.c_str(), kProbePoints));
    const int cap = probe ? capHeightOf(probe.get()) : 0;
    if (cap <= 0) {
        std::fprintf(stderr, "counter-rush: no text: font %s: %s\n", fontPath_.c_str(),
                     TTF_GetError());
        failed_ = true;
        return false;
    }
    // Sizes are asked for by capital height, but SDL_ttf wants points. If the probe measures 70
    // pixels at 100 points, the ratio is 0.7 and a height of 35 needs 50 points.
    capPerPoint_ = float(cap) / kProbePoints;
    return true;
}

TextCache::Fonts* TextCache::fonts(int capHeight) {
    const std::string key = std::to_string(capHeight);
    if (Fonts* hit = fonts_.find(key)) return hit;
    const int points = std::max(1, int(std::lround(capHeight / capPerPoint_)));
    Fonts f;
    f.fill.reset(TTF_OpenFont(fontPath_.c_str(), points));
    // The outline is a setting of the font object, so fill and outline each need their own.
    f.outline.reset(TTF_OpenFont(fontPath_.c_str(), points));
    if (!f.fill || !f.outline) return nullptr;
    f.outlineWidth = std::max(1, int(std::lround(capHeight * 0.09f)));
    TTF_SetFontOutline(f.outline.get(), f.outlineWidth);
    f.capHeight = capHeightOf(f.fill.get());
    return &fonts_.insert(key, std::move(f), 1);
}

const TextImage* TextCache::get(const std::string& text, int capHeight, eng::TextAlign align,
                                int wrapPx, SDL_Color colour) {
    wrapPx = std::max(wrapPx, 0);
    if (text.empty() || capHeight <= 0 || !ready()) return nullptr;
    // Clamped before the key is built, so all larger requests share the entry for 512.
    capHeight = std::min(capHeight, kMaxCapHeight);
    char tail[64];
    const int n = std::snprintf(tail, sizeof tail, "\x1f%d\x1f%d\x1f%d\x1f%02x%02x%02x", capHeight,
                                int(align), wrapPx, colour.r, colour.g, colour.b);
    // The separators keep the text apart from the numbers after it. The member string is reused,
    // so a repeated lookup seldom has to allocate.
    key_.assign(text).append(tail, size_t(n));
    if (TextImage* hit = images_.find(key_)) return hit;
    const std::string key = key_;

    Fonts* f = fonts(capHeight);
    if (!f) return nullptr;
    // The font pair is shared by texts of every alignment, so this is set before each rendering.
    TTF_SetFontWrappedAlign(f->fill.get(), wrappedAlign(align));
    TTF_SetFontWrappedAlign(f->outline.get(), wrappedAlign(align));
    // Wrap length 0: lines break only at '\n'.
    const SDL_Color outlineColour{tint(kOutline.r, colour.r), tint(kOutline.g, colour.g),
                                  tint(kOutline.b, colour.b), kOutline.a};
    const SDL_Color fillColour{colour.r, colour.g, colour.b, 255};
    SurfacePtr outline(
        TTF_RenderUTF8_Blended_Wrapped(f->outline.get(), text.c_str(), outlineColour, wrapPx));
    SurfacePtr fill(
        TTF_RenderUTF8_Blended_Wrapped(f->fill.get(), text.c_str(), fillColour, wrapPx));
    if (!outline || !fill) return nullptr;

    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, outline->w, outline->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    // Copies the outline with its own alpha; blending it onto the empty canvas would darken its
    // colour.
    SDL_SetSurfaceBlendMode(outline.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(outline.get(), nullptr, canvas.get(), nullptr);
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    // The outline surface is larger by the outline width on every side, so the fill is shifted by
    // that much to sit inside it.
    SDL_Rect at{f->outlineWidth, f->outlineWidth, fill->w, fill->h};
    SDL_BlitSurface(fill.get(), nullptr, canvas.get(), &at);

    TextImage image;
    image.texture.reset(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    if (!image.texture) return nullptr;
    SDL_SetTextureBlendMode(image.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(image.texture.get(), SDL_ScaleModeLinear);
    image.width = canvas->w;
    image.height = canvas->h;
    image.padding = f->outlineWidth;
    const int skip = TTF_FontLineSkip(f->fill.get());
    // Wrapping decides the line count, so read it off the rendered height.
    const int lines = std::max(1, (fill->h + skip / 2) / std::max(skip, 1));
    // This is the middle between the top of the first line's capitals and the last baseline. With
    // outline 4, ascent 40, capitals 30, line skip 50 and two lines it is 44 + (50 - 30) / 2 = 54.
    image.middleY = f->outlineWidth + TTF_FontAscent(f->fill.get()) +
                    ((lines - 1) * skip - f->capHeight) / 2.0f;
    const std::size_t bytes = std::size_t(canvas->w) * canvas->h * 4;
    return &images_.insert(key, std::move(image), bytes);
}

}  // namespace app
