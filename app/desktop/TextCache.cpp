/*
 * Turns strings into outlined textures on request and keeps them, with the fonts they need, in two
 * bounded caches. A call to get() goes through ready(), which loads the font file and measures its
 * capitals once, and then looks for a finished texture. On a miss it takes a font pair for the
 * capital height, breaks the text into lines, draws outline and fill onto one canvas and uploads
 * that. A font that fails to load is remembered in failed_, so later requests return null at once.
 */
#include "app/desktop/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/RegularFile.h"

namespace app {

namespace {

constexpr int kMaxCapHeight = 512;
constexpr int kProbePoints = 100;
// Dark, slightly see-through: tinted by the text colour it becomes a deep shade of it.
constexpr SDL_Color kOutline{40, 32, 28, 210};

Uint8 tint(Uint8 channel, Uint8 by) {
    return Uint8(channel * by / 255);
}

// Measures from the baseline up to the top of an H, a flat letter that stands on the baseline. 0
// means the font gave no metrics for it, which ready() takes as a failure.
int capHeightOf(TTF_Font* font) {
    int minx, maxx, miny, maxy, advance;
    if (TTF_GlyphMetrics32(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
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

int widthOf(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 0;
}

// The text with a '\n' wherever it breaks at wrapPx, measured with the fill font. The outline
// and the fill are both drawn from these lines: the outline font is wider by its outline, and
// left to wrap by itself it breaks elsewhere, drawing its lines apart from the fill's.
std::string brokenLines(TTF_Font* font, const std::string& text, int wrapPx) {
    if (wrapPx <= 0) return text;
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        size_t word = start;
        while (word < end) {
            size_t space = std::min(text.find(' ', word), end);
            const std::string next = text.substr(word, space - word);
            // The first word is taken whatever its width, so a word wider than wrapPx still gets a
            // line. With wrapPx 100, "one two" at 70 pixels stays together and "one two three" at
            // 120 breaks before the third word.
            if (line.empty() || widthOf(font, line + ' ' + next) <= wrapPx) {
                line += line.empty() ? next : ' ' + next;
            } else {
                out += line + '\n';
                line = next;
            }
            word = space + 1;
        }
        out += line;
        if (end >= text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// How far a line's glyphs reach above and below its baseline, in pixels (below is negative).
void reachOf(TTF_Font* font, const std::string& line, int* above, int* below) {
    *above = 0, *below = 0;
    for (size_t i = 0; i < line.size();) {
        // UTF-8: the lead byte says how many bytes follow.
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask drops the length bits of the lead byte: 0xC3, with one byte to follow, gives 3,
        // and a following 0xA9 makes it 3 * 64 + 41 = 233, an e with an acute accent.
        Uint32 code = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more && i + k < line.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        i += 1 + more;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        *above = std::max(*above, maxy);
        *below = std::min(*below, miny);
    }
}

}  // namespace

std::string TextCache::findFont(const std::string& dataDir) {
    const std::string bundled = dataDir + "/fonts/Quicksand-Bold.ttf";
    std::error_code ec;
    if (std::filesystem::is_regular_file(bundled, ec)) return bundled;
    return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      fontPath_(std::move(fontPath)),
      fonts_(6, 6),
      images_(256, std::size_t(8) << 20) {}

// Fonts must be closed while SDL_ttf is still running, and the members' own destructors run only
// after this body, so the caches are emptied by hand before TTF_Quit.
TextCache::~TextCache() {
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
    // Read once and kept: the fonts of every size open from these bytes, and a FIFO or folder
    // in the font's place is refused instead of waited on.
    std::string problem;
    if (auto bytes = eng::readRegularFile(fontPath_, eng::kMaxDataFileBytes, &problem)) {
        fontBytes_ = std::move(*bytes);
    } else {
        std::fprintf(stderr, "counter-rush: no text: font %s: %s\n", fontPath_.c_str(),
                     problem.c_str());
        failed_ = true;
        return false;
    }
    FontPtr probe(openFont(kProbePoints));
    const int cap = probe ? capHeightOf(probe.get()) : 0;
    if (cap <= 0) {
        std::fprintf(stderr, "counter-rush: no text: font %s: %s\n", fontPath_.c_str(),
                     TTF_GetError());
        failed_ = true;
        return false;
    }
    // With capitals 70 pixels tall at the 100 probe points this is 0.7, so fonts() opens a
    // 35-pixel request at 50 points.
    capPerPoint_ = float(cap) / kProbePoints;
    return true;
}

TTF_Font* TextCache::openFont(int points) const {
    // The stream reads fontBytes_ in place, so the string must not change or go away while a font
    // is open. The 1 hands the stream to SDL_ttf, which closes it with the font.
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), int(fontBytes_.size()));
    return rw ? TTF_OpenFontRW(rw, 1, points) : nullptr;
}

TextCache::Fonts* TextCache::fonts(int capHeight) {
    const std::string key = std::to_string(capHeight);
    if (Fonts* hit = fonts_.find(key)) return hit;
    const int points = std::max(1, int(std::lround(capHeight / capPerPoint_)));
    Fonts f;
    f.fill.reset(openFont(points));
    f.outline.reset(openFont(points));
    if (!f.fill || !f.outline) return nullptr;
    // Nine percent of the capital height, but at least one pixel: 35 gives 3, and 5, which would
    // round to 0, gives 1.
    f.outlineWidth = std::max(1, int(std::lround(capHeight * 0.09f)));
    TTF_SetFontOutline(f.outline.get(), f.outlineWidth);
    f.capHeight = capHeightOf(f.fill.get());
    return &fonts_.insert(key, std::move(f), 1);
}

const TextImage* TextCache::get(const std::string& text, int capHeight, eng::TextAlign align,
                                int wrapPx, SDL_Color colour) {
    wrapPx = std::max(wrapPx, 0);
    if (text.empty() || capHeight <= 0 || !ready()) return nullptr;
    // Clamped before the key is built, so all oversized requests with the same text and style
    // share one entry.
    capHeight = std::min(capHeight, kMaxCapHeight);
    char tail[64];
    // Size, alignment, wrap width and colour all change the pixels, so they are part of the key;
    // alpha is not, as the caller applies it when drawing.
    const int n = std::snprintf(tail, sizeof tail, "\x1f%d\x1f%d\x1f%d\x1f%02x%02x%02x", capHeight,
                                int(align), wrapPx, colour.r, colour.g, colour.b);
    key_.assign(text).append(tail, size_t(n));
    if (TextImage* hit = images_.find(key_)) return hit;
    const std::string key = key_;

    Fonts* f = fonts(capHeight);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f->fill.get(), wrappedAlign(align));
    TTF_SetFontWrappedAlign(f->outline.get(), wrappedAlign(align));
    // Wrap length 0: lines break only at '\n'.
    const std::string lines = brokenLines(f->fill.get(), text, wrapPx);
    const SDL_Color outlineColour{tint(kOutline.r, colour.r), tint(kOutline.g, colour.g),
                                  tint(kOutline.b, colour.b), kOutline.a};
    const SDL_Color fillColour{colour.r, colour.g, colour.b, 255};
    SurfacePtr outline(
        TTF_RenderUTF8_Blended_Wrapped(f->outline.get(), lines.c_str(), outlineColour, 0));
    SurfacePtr fill(TTF_RenderUTF8_Blended_Wrapped(f->fill.get(), lines.c_str(), fillColour, 0));
    if (!outline || !fill) return nullptr;

    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, outline->w, outline->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    // Copied without blending, so that the canvas takes the outline's own alpha; the fill is then
    // blended over it.
    SDL_SetSurfaceBlendMode(outline.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(outline.get(), nullptr, canvas.get(), nullptr);
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    // The outline surface has an extra outlineWidth on each side, so the fill moves in by that
    // much to sit inside it.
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
    const int ascent = TTF_FontAscent(f->fill.get());
    image.lines = 1 + int(std::count(lines.begin(), lines.end(), '\n'));
    // The first baseline lies at outlineWidth + ascent. The first capitals begin capHeight above
    // it, the last line stands (lines - 1) * skip below it, and this is halfway between. With
    // outline 3, ascent 50, capHeight 35 and one line it is 53 - 17.5 = 35.5.
    image.middleY = f->outlineWidth + ascent + ((image.lines - 1) * skip - f->capHeight) / 2.0f;
    // From the tallest glyph of the first line to the deepest of the last, with their outline
    // and a pixel each way where the edges blend.
    const size_t firstEnd = lines.find('\n'), lastStart = lines.rfind('\n');
    int above = 0, below = 0, unused = 0;
    reachOf(f->fill.get(), lines.substr(0, firstEnd), &above, &unused);
    reachOf(f->fill.get(), lastStart == std::string::npos ? lines : lines.substr(lastStart + 1),
            &unused, &below);
    // The fill's offset on the canvas and the outline's reach above the glyphs cancel out, so
    // outlineWidth does not appear here; at the bottom they add up, hence the doubled term there.
    image.inkTop = std::max(0, ascent - above - 1);
    image.inkBottom =
        std::min(canvas->h, 2 * f->outlineWidth + (image.lines - 1) * skip + ascent - below + 1);
    const std::size_t bytes = std::size_t(canvas->w) * canvas->h * 4;
    return &images_.insert(key, std::move(image), bytes);
}

}  // namespace app
