#pragma once
// The visible part of a partly filled picture, in texture space (u right, v down, both 0..1).
#include <vector>

#include "engine/DrawList.h"

namespace app {

struct UvPoint {
    float u = 0, v = 0;
};

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    bool empty() const { return u1 <= u0 || v1 <= v0; }
};

class FillShape {
  public:
    // Horizontal keeps the left part, Vertical the bottom part; other methods show it whole.
    static UvRect visibleRect(eng::FillMethod method, float fill);
    // A triangle fan (first point is the hub) covering the visible part. Radial sweeps
    // clockwise from 12 o'clock, measured in texture space as a square; the rest are quads.
    static std::vector<UvPoint> fan(eng::FillMethod method, float fill);
};

}  // namespace app
