#include "app/desktop/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// Where a ray from the centre, `degrees` clockwise from straight up, leaves the unit square.
UvPoint edgePoint(float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::sin(a);
    const float dy = -std::cos(a);
    const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return UvPoint{0.5f + dx * reach, 0.5f + dy * reach};
}

}  // namespace

UvRect FillShape::visibleRect(eng::FillMethod method, float fill) {
    const float f = std::clamp(fill, 0.0f, 1.0f);
    switch (method) {
        case eng::FillMethod::Horizontal:
            return UvRect{0, 0, f, 1};
        case eng::FillMethod::Vertical:
            return UvRect{0, 1 - f, 1, 1};
        default:
            return UvRect{};
    }
}

std::vector<UvPoint> FillShape::fan(eng::FillMethod method, float fill) {
    if (method != eng::FillMethod::Radial) {
        const UvRect r = visibleRect(method, fill);
        if (r.empty()) return {};
        return {{r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}, {r.u0, r.v1}};
    }
    const float f = std::clamp(fill, 0.0f, 1.0f);
    if (f <= 0) return {};
    const float sweep = f * 360.0f;
    std::vector<UvPoint> points{{0.5f, 0.5f}, {0.5f, 0.0f}};
    // The corners keep the outline straight between the start and the end of the sweep.
    const UvPoint corners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        if (45.0f + 90.0f * i < sweep) points.push_back(corners[i]);
    }
    points.push_back(edgePoint(sweep));
    return points;
}

}  // namespace app
