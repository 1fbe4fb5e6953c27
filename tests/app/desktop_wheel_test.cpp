// How the desktop window reads a mouse wheel event: notches towards the user are positive.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/desktop/DesktopWindow.h"

namespace {

// Feeds hand-made SDL wheel events to DesktopWindow::wheelNotches and checks the sign and size of
// the count for vertical, horizontal, fractional and flipped scrolling.
TEST(DesktopWheel, NotchesCountTowardsTheUserWhateverTheScrollSetting) {
    struct Case {
        const char* name;
        float x, y;
        bool flipped;
        float notches;
    };
    const Case cases[] = {
        {"a notch down", 0, -1, false, 1},
        {"a notch up", 0, 1, false, -1},
        {"a notch down with natural scrolling", 0, 1, true, 1},
        {"a touchpad's fraction up", 0, 0.25f, false, -0.25f},
        {"a tilt to the right", 1, 0, false, 1},
        {"a tilt to the left with natural scrolling", 1, 0, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_MouseWheelEvent wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.preciseX = c.x;
        wheel.preciseY = c.y;
        // The cast drops fractions: 0.25 becomes 0 here, so the touchpad case can only give -0.25
        // from the precise fields.
        wheel.x = static_cast<Sint32>(c.x);
        wheel.y = static_cast<Sint32>(c.y);
        // Flipped reverses the sign: y of 1 counts as -1 normally but as 1 when flipped.
        wheel.direction = c.flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        EXPECT_FLOAT_EQ(app::DesktopWindow::wheelNotches(wheel), c.notches);
    }
}

}  // namespace
