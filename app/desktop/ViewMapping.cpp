/*
 * Fits the fixed-proportion view into an output size, and maps world points into such a rectangle
 * with one scale per axis.
 */
#include "app/desktop/ViewMapping.h"

#include <cmath>

#include "engine/DrawList.h"

namespace app {

SDL_Rect ViewMapping::letterbox(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return SDL_Rect{0, 0, 0, 0};
    const double aspect = double(eng::kViewWidth) / eng::kViewHeight;
    int w = outputWidth;
    int h = int(std::lround(w / aspect));
    // Too tall at full width, so the height decides: 1920x1080 would need 1280 rows at 3:2, and
    // becomes 1620x1080 with x = 150.
    if (h > outputHeight) {
        h = outputHeight;
        w = int(std::lround(h * aspect));
    }
    return SDL_Rect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

ViewMapping::ViewMapping(SDL_Rect viewport)
    : viewport_(viewport),
      scaleX_(float(viewport.w) / eng::kViewWidth),
      scaleY_(float(viewport.h) / eng::kViewHeight) {}

SDL_FPoint ViewMapping::toPixels(float worldX, float worldY) const {
    return SDL_FPoint{viewport_.x + (worldX + eng::kViewWidth / 2) * scaleX_,
                      viewport_.y + (eng::kViewHeight / 2 - worldY) * scaleY_};
}

}  // namespace app
