#pragma once
// Where the world's fixed 3:2 view lands in a window, and how world units map to its pixels.
#include <SDL.h>

namespace app {

class ViewMapping {
  public:
    // The largest 3:2 rectangle centred in an output of that size; the rest are black bars.
    static SDL_Rect letterbox(int outputWidth, int outputHeight);

    explicit ViewMapping(SDL_Rect viewport);

    // World (y up, origin at the view centre) to output pixels (y down).
    SDL_FPoint toPixels(float worldX, float worldY) const;
    float pixelsPerUnitX() const { return scaleX_; }
    float pixelsPerUnitY() const { return scaleY_; }
    SDL_Rect viewport() const { return viewport_; }

  private:
    SDL_Rect viewport_;
    float scaleX_;
    float scaleY_;
};

}  // namespace app
