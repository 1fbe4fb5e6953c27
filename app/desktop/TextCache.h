#pragma once
// Game text as textures: the rounded font in its colour with a soft dark outline of the same
// hue, made in that colour so that drawing it is a plain blended copy (a tinted copy costs the
// software renderer several times as much). A fade is left to alpha modulation, so a fading
// text keeps its one texture. Fonts are kept by pixel size and texts by (text, size, alignment,
// colour), each within a bound.
#include <SDL.h>

#include <cstddef>
#include <string>

#include "app/desktop/LruCache.h"
#include "app/desktop/SdlHandles.h"
#include "engine/DrawList.h"

namespace app {

struct TextImage {
    TexturePtr texture;
    int width = 0, height = 0;
    int padding = 0;    // outline width around the glyphs
    float middleY = 0;  // pixels from the top to the middle of the capitals (of all lines)
    int lines = 1;
    // Rows the lettering covers, from the top of the first line's capitals to the foot of the
    // last line's descenders, outline included.
    int inkTop = 0, inkBottom = 0;
};

class TextCache {
  public:
    // <dataDir>/fonts/Quicksand-Bold.ttf, else the system's copy of that font.
    static std::string findFont(const std::string& dataDir);

    TextCache(SDL_Renderer* renderer, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Lines split at '\n'. Capital letters are capHeight pixels tall, in the colour's red,
    // green and blue (its alpha is the caller's to apply). nullptr for empty text or when
    // there is no font (reported once on stderr).
    // wrapPx > 0 also breaks lines between words at that width in pixels (a longer word keeps
    // a line of its own).
    const TextImage* get(const std::string& text, int capHeight, eng::TextAlign align,
                         int wrapPx = 0, SDL_Color colour = SDL_Color{255, 255, 255, 255});

    // Call once per drawn frame: entries used in the current frame are never evicted.
    void newFrame();
    std::size_t textureCount() const { return images_.size(); }
    std::size_t textureBytes() const { return images_.cost(); }
    std::size_t peakTextureBytes() const { return images_.peakCost(); }

  private:
    struct Fonts {
        FontPtr fill;
        FontPtr outline;
        int outlineWidth = 0;
        int capHeight = 0;  // measured, may differ from the asked size by rounding
    };

    Fonts* fonts(int capHeight);
    bool ready();

    SDL_Renderer* renderer_;
    // A size of the font, opened from fontBytes_.
    TTF_Font* openFont(int points) const;

    std::string fontPath_;
    std::string fontBytes_;  // the font file, read once; every open font reads from it
    bool ttfStarted_ = false;
    bool failed_ = false;
    float capPerPoint_ = 0;  // cap height of the font per point of size
    LruCache<Fonts> fonts_;
    LruCache<TextImage> images_;
    std::string key_;  // reused, to build keys without allocating
};

}  // namespace app
