#pragma once
// What a frame shows, as plain data. Frontends draw exactly this list, in order.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {

// The camera sees a fixed 3:2 landscape view of the world, centred on the origin.
constexpr float kViewWidth = 15.0f;
constexpr float kViewHeight = 10.0f;
// Screen pixels the headless driver and tests use unless told otherwise.
constexpr int kReferenceScreenWidth = 1200;
constexpr int kReferenceScreenHeight = 800;

enum class DrawKind { Picture, Text, Rect };
enum class FillMethod { None, Horizontal, Vertical, Radial };
enum class TextAlign { Left, Center, Right };

struct DrawItem {
    DrawKind kind = DrawKind::Picture;
    std::string picture;          // art name: data/art/<picture>.svg (or .png)
    float x = 0, y = 0;           // centre, world units (y up)
    float width = 1, height = 1;  // world units, scale applied
    float rotation = 0;           // degrees, counter-clockwise
    Color color;                  // tint and alpha
    bool flipX = false;
    // Fill shows only part of a picture: Horizontal/Vertical grow from the left/bottom,
    // Radial sweeps clockwise from 12 o'clock.
    FillMethod fillMethod = FillMethod::None;
    float fill = 1;
    std::string text;
    float fontSize = 0.4f;  // world units (cap height of a line)
    TextAlign align = TextAlign::Center;
    bool wrap = false;  // text breaks lines at `width` too
    // A text is drawn up to this much larger as far as its box has room: its width for one line,
    // its height for wrapped lines; never smaller than fontSize.
    float grow = 1;
    bool ui = false;  // drawn over the world

    bool operator==(const DrawItem&) const = default;
    // Back to the defaults above, field by field (a new field goes here too), keeping the
    // strings' storage so the next frame's names need no allocation.
    void reset() {
        kind = DrawKind::Picture;
        picture.clear();
        x = y = 0;
        width = height = 1;
        rotation = 0;
        color = Color{};
        flipX = false;
        fillMethod = FillMethod::None;
        fill = 1;
        text.clear();
        fontSize = 0.4f;
        align = TextAlign::Center;
        wrap = false;
        grow = 1;
        ui = false;
    }
};

struct DrawList {
    Color clear{0.15f, 0.12f, 0.1f, 1};
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
};

}  // namespace eng
