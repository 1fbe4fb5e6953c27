/*
 * Maps between pixels, with y down from the top left, and world units, with y up from the centre.
 */
#pragma once
// Orthographic camera over the fixed 3:2 view; converts viewport pixels to world units.
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace eng {

class Camera {
  public:
    void setScreenSize(float widthPx, float heightPx) {
        // A zero or negative side leaves both old values in place, which keeps screenToWorld from
        // dividing by zero.
        if (widthPx > 0 && heightPx > 0) width_ = widthPx, height_ = heightPx;
    }
    float screenWidth() const { return width_; }
    float screenHeight() const { return height_; }
    float aspect() const { return kViewWidth / kViewHeight; }
    // Pixel (0, 0) becomes (-kViewWidth / 2, kViewHeight / 2); the middle pixel becomes the
    // origin.
    Vec3 screenToWorld(float sx, float sy) const {
        return {(sx / width_ - 0.5f) * kViewWidth, (0.5f - sy / height_) * kViewHeight, 0};
    }
    Vec2 worldToScreen(const Vec3& w) const {
        return {(w.x / kViewWidth + 0.5f) * width_, (0.5f - w.y / kViewHeight) * height_};
    }

  private:
    float width_ = kReferenceScreenWidth;
    float height_ = kReferenceScreenHeight;
};

}  // namespace eng
