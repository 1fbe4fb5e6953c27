// Drawing the draw list with SDL, checked on PNGs rendered with no display at all.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/PictureCache.h"
#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/ViewMapping.h"
#include "app/shared/Screenshot.h"
#include "engine/DrawList.h"

namespace fs = std::filesystem;

namespace {

// Draws small hand-made draw lists and checks the pixels that come out. Some tests go through
// writeScreenshot and load the PNG back; others keep an SdlRenderer on a software renderer's
// surface, to watch its log, its text bounds or its partial redraws over several frames. The
// fixture supplies a white picture, so the colour on screen is simply the item's tint. World
// points have y upwards and are turned into pixels by at, and near compares colours with a little
// slack. Surfaces drawn in memory need SDL_RenderFlush before their pixels are read.
struct Rgb {
    int r, g, b;
};

constexpr eng::Color kClear{0.2f, 0.4f, 0.6f, 1};
// kClear in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153. It differs from the black
// bars and the white picture, so bare ground can be told from both.
constexpr Rgb kClearRgb{51, 102, 153};

// A data folder of our own: a plain white square picture, and the build's font when it has one.
class SdlRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Per process and test, so parallel runs of the suite never share a folder.
        dir_ = fs::temp_directory_path() /
               ("sdl_render_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "art");
        // The stream is a temporary, closed at the end of this statement, so the picture is
        // complete on disk before anything reads it.
        std::ofstream(dir_ / "art" / "white.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' "
               "viewBox='0 0 64 64'><rect width='64' height='64' fill='#ffffff'/></svg>";
        const fs::path font = fs::path(COUNTER_RUSH_DATA_DIR) / "fonts" / "Quicksand-Bold.ttf";
        if (fs::exists(font)) {
            fs::create_directories(dir_ / "fonts");
            fs::copy_file(font, dir_ / "fonts" / font.filename());
        }
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string data() const { return dir_.string(); }
    std::string png(const std::string& name) const { return (dir_ / name).string(); }

    // Renders and loads the PNG back as ARGB pixels.
    app::SurfacePtr shoot(const eng::DrawList& list, int w = 300, int h = 200) {
        std::string error;
        // ASSERT can't be used in a function that returns a value, so a failure is recorded here
        // and callers check the returned surface for null.
        EXPECT_TRUE(app::writeScreenshot(list, w, h, data(), png("shot.png"), &error)) << error;
        app::SurfacePtr loaded(IMG_Load(png("shot.png").c_str()));
        if (!loaded) return nullptr;
        return app::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }

    fs::path dir_;
};

// Needs a surface of 32 bits per pixel, as the row is read as Uint32. Rows are stepped by pitch in
// bytes, since they may be longer than the width.
Rgb pixel(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], s->format, &r, &g, &b, &a);
    return Rgb{r, g, b};
}

// Pixel at a world point of a 300x200 shot (20 pixels per unit).
Rgb at(SDL_Surface* s, float wx, float wy) {
    // With a view of 15 by 10 units, the point (-5, 3) becomes x = (-5 + 7.5) * 20 = 50 and y = (5
    // - 3) * 20 = 40; y is subtracted because pixel rows run downwards.
    return pixel(s, int((wx + eng::kViewWidth / 2) * 20), int((eng::kViewHeight / 2 - wy) * 20));
}

::testing::AssertionResult near(Rgb got, Rgb want) {
    // Three steps out of 255 absorb rounding, such as a half landing on 127 or 128. The channels
    // are ints, so the differences can go negative without wrapping.
    if (std::abs(got.r - want.r) <= 3 && std::abs(got.g - want.g) <= 3 &&
        std::abs(got.b - want.b) <= 3) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r << ","
           << want.g << "," << want.b << ")";
}

// The position is the picture's centre, not a corner. The picture comes out square; a caller
// wanting another shape sets the height afterwards.
eng::DrawItem picture(const std::string& name, float x, float y, float size, eng::Color tint) {
    eng::DrawItem item;
    item.kind = eng::DrawKind::Picture;
    item.picture = name;
    item.x = x;
    item.y = y;
    item.width = item.height = size;
    item.color = tint;
    return item;
}

eng::DrawItem rect(float x, float y, float w, float h, eng::Color color) {
    eng::DrawItem item;
    item.kind = eng::DrawKind::Rect;
    item.x = x;
    item.y = y;
    item.width = w;
    item.height = h;
    item.color = color;
    return item;
}

}  // namespace

TEST_F(SdlRenderTest, ScreenshotShowsRectPictureRadialFillAndText) {
    eng::DrawList list;
    list.clear = kClear;
    list.items.push_back(rect(-5, 3, 3, 2, {1, 0.5f, 0, 1}));
    list.items.push_back(picture("white", 3, 2, 2, {0.2f, 0.8f, 0.4f, 1}));
    eng::DrawItem quarter = picture("white", 3, -2, 2, {1, 1, 0, 1});
    // A fill counts only together with its method: the same 0.25 without one would show the whole
    // picture.
    quarter.fillMethod = eng::FillMethod::Radial;
    quarter.fill = 0.25f;
    list.items.push_back(quarter);
    eng::DrawItem text;
    text.kind = eng::DrawKind::Text;
    text.text = "Hello";
    text.x = -4;
    text.y = -3;
    text.fontSize = 1;
    list.items.push_back(text);

    app::SurfacePtr shot = shoot(list);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 300);
    EXPECT_EQ(shot->h, 200);
    EXPECT_TRUE(near(at(shot.get(), -5, 3), {255, 128, 0}));
    EXPECT_TRUE(near(at(shot.get(), 3, 2), {51, 204, 102}));
    // A quarter sweep clockwise from 12 o'clock shows only the top-right quadrant.
    EXPECT_TRUE(near(at(shot.get(), 3.5f, -1.5f), {255, 255, 0}));
    EXPECT_TRUE(near(at(shot.get(), 2.5f, -1.5f), kClearRgb));
    EXPECT_TRUE(near(at(shot.get(), 3.5f, -2.5f), kClearRgb));
    EXPECT_TRUE(near(at(shot.get(), 6, -4), kClearRgb));

    // The text: white glyphs in a dark outline, centred on its point (-4,-3) = pixel (70,160).
    int white = 0, outline = 0;
    // The bounds start inside out, so the first pixel of text found sets all four.
    int left = 300, right = -1, top = 200, bottom = -1;
    // Only the lower left of the shot is scanned: the rectangle ends above it at row 60 and the
    // pictures start right of it at column 190, so whatever isn't the clear colour here is text.
    for (int y = 120; y < 200; ++y) {
        for (int x = 0; x < 150; ++x) {
            const Rgb p = pixel(shot.get(), x, y);
            if (near(p, kClearRgb)) continue;
            if (near(p, {255, 255, 255})) ++white;
            // The clear colour adds up to 306 and white to 765, so a sum under 160 can only come
            // from the dark outline or pixels blended close to it.
            if (p.r + p.g + p.b < 160) ++outline;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    EXPECT_GT(white, 50);
    EXPECT_GT(outline, 50);
    EXPECT_NEAR((left + right) / 2.0, 70, 3);
    EXPECT_NEAR((top + bottom) / 2.0, 160, 3);
    // Capitals one world unit (20 pixels) tall, plus the outline.
    EXPECT_NEAR(bottom - top, 20, 5);
}

TEST_F(SdlRenderTest, OtherShapesAreLetterboxedWithBlackBars) {
    eng::DrawList list;
    list.clear = kClear;
    // The view takes 200 * 3 / 2 = 300 columns, leaving bars of 50 on each side. The clear colour
    // has to stop at the view and not run into them.
    app::SurfacePtr shot = shoot(list, 400, 200);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(pixel(shot.get(), 10, 100), {0, 0, 0}));
    EXPECT_TRUE(near(pixel(shot.get(), 390, 100), {0, 0, 0}));
    EXPECT_TRUE(near(pixel(shot.get(), 60, 100), kClearRgb));
    EXPECT_TRUE(near(pixel(shot.get(), 340, 100), kClearRgb));
}

TEST(ViewMappingTest, LetterboxKeepsTheThreeByTwoViewCentred) {
    struct Case {
        int w, h;
        SDL_Rect want;
    };
    // The tighter side sets the scale and fractions are cut off: 800 wide gives 800 * 2 / 3 = 533
    // rows, starting at (1200 - 533) / 2 = 333. A size of zero or less gives an empty rectangle.
    const Case cases[] = {
        {1200, 800, {0, 0, 1200, 800}},  {1920, 1080, {150, 0, 1620, 1080}},
        {800, 1200, {0, 333, 800, 533}}, {2560, 1600, {80, 0, 2400, 1600}},
        {301, 200, {0, 0, 300, 200}},    {0, 0, {0, 0, 0, 0}},
        {-5, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SDL_Rect got = app::ViewMapping::letterbox(c.w, c.h);
        // SDL_Rect is a plain C struct with no comparison of its own, so the fields are compared
        // one by one.
        EXPECT_TRUE(got.x == c.want.x && got.y == c.want.y && got.w == c.want.w &&
                    got.h == c.want.h)
            << c.w << "x" << c.h << " -> " << got.x << "," << got.y << " " << got.w << "x" << got.h;
    }
}

// Which parts of a white 4x4 picture at the centre show, probed a unit from its centre.
TEST_F(SdlRenderTest, FillsShowTheirPartTurnedAndMirroredWithThePicture) {
    // The picture sits at the world's origin, so the offsets from its centre are world coordinates
    // too.
    struct Probe {
        float dx, dy;
        bool drawn;
    };
    struct Case {
        const char* what;
        eng::FillMethod method;
        float fill;
        bool flipX;
        float rotation;
        std::vector<Probe> probes;
    };
    // The picture spans -2 to 2. A vertical fill of 0.3 shows 1.2 units from the bottom, up to y =
    // -0.8, so -1.5 is drawn and 0 isn't. Mirroring moves the left part to the right, and a
    // quarter turn counter-clockwise brings it to the bottom. Without a fill method the 0.1 is
    // ignored.
    const Case cases[] = {
        {"whole", eng::FillMethod::None, 0.1f, false, 0, {{-1, 1, true}, {1, -1, true}}},
        {"left part", eng::FillMethod::Horizontal, 0.5f, false, 0, {{-1, 0, true}, {1, 0, false}}},
        {"bottom part",
         eng::FillMethod::Vertical,
         0.3f,
         false,
         0,
         {{0, -1.5f, true}, {0, 0, false}, {0, 1, false}}},
        {"empty", eng::FillMethod::Horizontal, 0, false, 0, {{-1.5f, 0, false}}},
        {"three quarters clockwise",
         eng::FillMethod::Radial,
         0.75f,
         false,
         0,
         {{1, 1, true}, {1, -1, true}, {-1, -1, true}, {-1, 1, false}}},
        {"mirrored left part",
         eng::FillMethod::Horizontal,
         0.5f,
         true,
         0,
         {{1, 0, true}, {-1, 0, false}}},
        {"left part turned a quarter counter-clockwise",
         eng::FillMethod::Horizontal,
         0.5f,
         false,
         90,
         {{0, -1, true}, {0, 1, false}}},
    };
    for (const Case& c : cases) {
        eng::DrawList list;
        list.clear = kClear;
        eng::DrawItem item = picture("white", 0, 0, 4, {1, 1, 1, 1});
        item.fillMethod = c.method;
        item.fill = c.fill;
        item.flipX = c.flipX;
        item.rotation = c.rotation;
        list.items.push_back(item);
        app::SurfacePtr shot = shoot(list);
        ASSERT_TRUE(shot);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(at(shot.get(), p.dx, p.dy), p.drawn ? Rgb{255, 255, 255} : kClearRgb))
                << c.what << " at (" << p.dx << "," << p.dy << ")";
        }
    }
}

TEST_F(SdlRenderTest, TintAndAlphaBlendOverWhatIsBelow) {
    eng::DrawList list;
    list.clear = {0, 0, 0, 1};
    list.items.push_back(rect(0, 0, 6, 6, {1, 1, 1, 1}));
    // Half red over white keeps red at 255 and halves the rest: 0 * 0.5 + 255 * 0.5 = 127.5, so
    // 128. The blue rectangle next checks the same sum for plain shapes, beside the picture so the
    // two don't mix.
    list.items.push_back(picture("white", -1, 0, 2, {1, 0, 0, 0.5f}));
    list.items.push_back(rect(1, 0, 1, 1, {0, 0, 1, 0.5f}));
    app::SurfacePtr shot = shoot(list);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(at(shot.get(), -1, 0), {255, 128, 128}));
    EXPECT_TRUE(near(at(shot.get(), 1, 0), {128, 128, 255}));
}

TEST_F(SdlRenderTest, BadOutputIsAnErrorAndLeavesNoFile) {
    eng::DrawList list;
    std::string error;
    EXPECT_FALSE(app::writeScreenshot(list, 300, 200, data(), png("no/such/dir/x.png"), &error));
    EXPECT_NE(error.find("no/such/dir/x.png"), std::string::npos) << error;
    // A failed write mustn't leave its temporary file behind either.
    EXPECT_FALSE(fs::exists(png("no/such/dir/x.png.tmp")));

    // A zero, a negative and an oversized dimension are each refused with a message. The text is
    // cleared before each call, so an earlier message can't pass for a new one.
    for (auto [w, h] : {std::pair{0, 200}, std::pair{300, -1}, std::pair{100000, 10}}) {
        error.clear();
        EXPECT_FALSE(app::writeScreenshot(list, w, h, data(), png("x.png"), &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_FALSE(fs::exists(png("x.png")));
}

TEST_F(SdlRenderTest, MissingOrBrokenPictureDrawsNothingAndIsReportedOnce) {
    std::ofstream(dir_ / "art" / "broken.svg") << "this is not an svg";
    eng::DrawList list;
    list.clear = kClear;
    // In order: no such file, a file that exists but can't be read as a picture, a name that leads
    // out of the art folder, and no name.
    for (const char* name : {"no_such_picture", "broken", "../white", ""}) {
        list.items.push_back(picture(name, 0, 0, 4, {1, 1, 1, 1}));
    }
    app::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888));
    app::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    std::string log;
    {
        // Declared after the renderer and in its own scope, so the drawer goes first; textures
        // belong to the renderer that made them and mustn't be used once it is gone.
        app::SdlRenderer drawer(data());
        ::testing::internal::CaptureStderr();
        // Three frames, because a report made on every draw would look right after just one.
        for (int frame = 0; frame < 3; ++frame) {
            drawer.draw(list, renderer.get(), app::ViewMapping::letterbox(300, 200));
        }
        log = ::testing::internal::GetCapturedStderr();
        SDL_RenderFlush(renderer.get());
    }
    EXPECT_TRUE(near(pixel(surface.get(), 150, 100), kClearRgb));
    for (const char* name : {"\"no_such_picture\"", "\"broken\"", "\"../white\""}) {
        // The names are searched with their quotes, so the same word inside a file path doesn't
        // count as a second report.
        const auto first = log.find(name);
        ASSERT_NE(first, std::string::npos) << name << " in:\n" << log;
        EXPECT_EQ(log.find(name, first + 1), std::string::npos) << name << " twice in:\n" << log;
    }
}

TEST_F(SdlRenderTest, PictureCacheDropsSizesNoLongerDrawn) {
    app::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    app::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    // The last argument is the number of textures to keep, which the cache may exceed only within
    // a single frame.
    app::PictureCache cache(renderer.get(), data(), 4);
    // A window being resized: a new size every frame.
    for (int frame = 0; frame < 20; ++frame) {
        // Marks what the last frame used as free to drop; without it, all twenty sizes would count
        // as one frame's and stay.
        cache.newFrame();
        ASSERT_NE(cache.get("white", 10 + frame, 10 + frame), nullptr);
        EXPECT_LE(cache.textureCount(), 4u);
    }
    // One frame needing more than the bound keeps them all for that frame.
    cache.newFrame();
    std::vector<SDL_Texture*> frame;
    for (int size = 50; size < 60; ++size) frame.push_back(cache.get("white", size, size));
    EXPECT_EQ(cache.textureCount(), 10u);
    // Asking again within the frame must give the very same textures: a pointer handed out stays
    // good until the next newFrame, however many sizes the frame needs.
    for (int size = 50; size < 60; ++size)
        EXPECT_EQ(cache.get("white", size, size), frame[size - 50]);
    cache.newFrame();
    EXPECT_LE(cache.textureCount(), 4u);
}

// An opaque untinted picture over the whole view is copied without blending and nothing is
// cleared under it; anything less leaves the clear colour showing where it should.
TEST_F(SdlRenderTest, ABackgroundHidesTheClearColourOnlyWhereItTrulyCovers) {
    struct Case {
        const char* what;
        float width, height;
        eng::Color tint;
        Rgb edge;  // just inside the view's left edge
    };
    // Half white over the clear colour gives 51 / 2 + 127.5 = 153, then 178.5, so 179, then 204.
    // The picture 13 units wide leaves one unit, 20 pixels, bare on each side, and the probe at
    // column 52 falls in the strip from 50 to 70.
    const Case cases[] = {
        {"opaque over the whole view", 15, 10, {1, 1, 1, 1}, {255, 255, 255}},
        {"see-through", 15, 10, {1, 1, 1, 0.5f}, {153, 179, 204}},
        {"tinted", 15, 10, {1, 0, 0, 1}, {255, 0, 0}},
        {"short of the edges", 13, 10, {1, 1, 1, 1}, kClearRgb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::DrawList list;
        list.clear = kClear;
        eng::DrawItem back = picture("white", 0, 0, c.width, c.tint);
        back.height = c.height;
        list.items.push_back(back);
        list.items.push_back(rect(0, 0, 2, 2, {1, 0, 0, 0.5f}));
        app::SurfacePtr shot = shoot(list, 400, 200);  // the view: 300x200 from x = 50
        ASSERT_TRUE(shot);
        EXPECT_TRUE(near(pixel(shot.get(), 10, 100), {0, 0, 0}));
        EXPECT_TRUE(near(pixel(shot.get(), 390, 100), {0, 0, 0}));
        EXPECT_TRUE(near(pixel(shot.get(), 52, 100), c.edge));
        // Holds for the first case alone. It shows that copying the background without blending
        // doesn't carry over to the half-red rectangle drawn after it.
        if (c.tint == eng::Color{1, 1, 1, 1} && c.width >= 15) {
            EXPECT_TRUE(near(pixel(shot.get(), 200, 100), {255, 128, 128}));  // blended on top
        }
    }
}

// The outline font is wider than the fill by its outline: left to wrap by itself it broke a
// title that just fits onto two lines under a fill of one, a dark ghost line under the text.
// Every line is drawn once, and the lettering lies where textInk says, for the layout checks.
TEST_F(SdlRenderTest, AWrappedTextDrawsEachOfItsLinesOnceWhereTextInkSays) {
    struct Case {
        const char* text;
        float fontSize, width;
        int w, h;
        int lines;
    } cases[] = {
        {"Sample video advert", 0.5f, 7, 1200, 800, 1},
        {"A stand-in for a full-screen advert from the advert network", 0.32f, 7, 2400, 1600, 2},
        {"Three\nlines, one\nbroken by hand", 0.4f, 12, 1200, 800, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::DrawList list;
        list.clear = kClear;
        eng::DrawItem text;
        text.kind = eng::DrawKind::Text;
        text.text = c.text;
        text.fontSize = c.fontSize;
        text.width = c.width;
        // The box is 7 or 12 units wide; hand-made breaks in the text count as lines as well as
        // those that wrapping adds.
        text.wrap = true;
        list.items.push_back(text);

        app::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888));
        app::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(surface && renderer);
        app::SdlRenderer drawer(data());
        const SDL_Rect view = app::ViewMapping::letterbox(c.w, c.h);
        drawer.draw(list, renderer.get(), view);
        SDL_RenderFlush(renderer.get());
        const std::optional<SDL_FRect> ink = drawer.textInk(list.items[0], view);
        ASSERT_TRUE(ink);

        int top = c.h, bottom = -1, left = c.w, right = -1;
        // The sizes in the table are exactly three by two, so there are no black bars, and every
        // pixel that isn't the clear colour belongs to the text.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (!near(pixel(surface.get(), x, y), kClearRgb))
                    top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                    right = std::max(right, x);
        ASSERT_GE(bottom, 0) << "the text shows";
        // Height of a capital in pixels: 0.5 * 800 / 10 = 40 for the first case.
        const float cap = c.fontSize * float(c.h) / eng::kViewHeight;
        const float lineSkip = 1.78f * cap;  // the font's line height, about
        // One line with capitals of 40 pixels may be at most 68 tall, while a second line would
        // start about 71 further down and break the limit. The next check is the other side: three
        // lines with capitals of 32 must span more than 2 * 57 + 29, about 143.
        EXPECT_LT(bottom - top, (c.lines - 1) * lineSkip + 1.7f * cap) << "no ghost line";
        EXPECT_GT(bottom - top, (c.lines - 1) * lineSkip + 0.9f * cap) << "every line shows";
        // The reported box must enclose the pixels found, give or take one. The width check below
        // keeps it from passing just by being huge: 7 * 1200 / 15 = 560 for the first box, plus
        // 7.2 for the outline and 2 of slack.
        EXPECT_LE(ink->y, top + 1.0f);
        EXPECT_GE(ink->y + ink->h, bottom - 1.0f);
        EXPECT_LE(ink->x, left + 1.0f);
        EXPECT_GE(ink->x + ink->w, right - 1.0f);
        EXPECT_LE(ink->w, c.width * float(c.w) / eng::kViewWidth + 2 * 0.09f * cap + 2)
            << "no wider than its box and outline";
    }
}

namespace {

eng::DrawItem text(const std::string& s, float x, float y, eng::Color color) {
    eng::DrawItem item;
    item.kind = eng::DrawKind::Text;
    item.text = s;
    item.x = x;
    item.y = y;
    item.width = 4;
    item.color = color;
    return item;
}

// A software renderer's output in memory, which keeps its pixels from one draw to the next as
// a window's does.
struct Canvas {
    // The order matters: the renderer is made from the surface, and members are destroyed in
    // reverse, so it goes before the pixels it draws into.
    app::SurfacePtr surface;
    app::RendererPtr renderer;
    // If the surface can't be made the renderer stays null, so checking the renderer covers both.
    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr) {}
    SDL_Rect viewport() const { return app::ViewMapping::letterbox(surface->w, surface->h); }
};

// Pixels that differ between two canvases of one size.
int differing(const Canvas& a, const Canvas& b) {
    int n = 0;
    for (int y = 0; y < a.surface->h; ++y) {
        const auto* ra = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(a.surface->pixels) + y * a.surface->pitch);
        const auto* rb = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(b.surface->pixels) + y * b.surface->pitch);
        // Whole 32-bit values are compared, alpha included and without the slack that near gives.
        for (int x = 0; x < a.surface->w; ++x) n += ra[x] != rb[x];
    }
    return n;
}

}  // namespace

// Drawn only where it changed, each frame comes out as the whole list drawn afresh would, and
// only the places that changed are named.
TEST_F(SdlRenderTest, RedrawingOnlyWhatChangedGivesTheSamePictureAsDrawingItAll) {
    eng::DrawList start;
    start.clear = kClear;
    start.items = {picture("white", 0, 0, 2, {1, 0, 0, 1}), rect(3, 2, 1, 1, {0, 0, 1, 0.5f}),
                   text("Hi", -3, -2, {1, 1, 0, 1}), picture("white", 5, -3, 1, {1, 1, 1, 1})};
    eng::DrawList moved = start;
    moved.items[0].x = 1, moved.items[0].y = 0.5f;  // over where it was and beside it
    moved.items[2].text = "Ho";
    moved.items[2].color = {0, 1, 1, 1};
    moved.items.pop_back();                                              // one gone
    moved.items.push_back(picture("white", -5, 3, 1, {0, 1, 0, 0.5f}));  // one new
    eng::DrawList overhaul = moved;
    // Every item is mirrored through the centre, and the large picture put in front shifts each
    // one's place in the list as well.
    for (eng::DrawItem& item : overhaul.items) item.x = -item.x, item.y = -item.y;
    overhaul.items.insert(overhaul.items.begin(), picture("white", 0, 0, 12, {1, 1, 1, 1}));

    Canvas screen(400, 200);  // letterboxed: the bars must stay as they are
    ASSERT_TRUE(screen.renderer);
    app::SdlRenderer drawer(data());
    // A full draw comes first, so that redraw has a picture and a list to compare with.
    drawer.draw(start, screen.renderer.get(), screen.viewport());
    // What redraw should report: no rectangles, a few small ones inside the view, or a single one
    // over the whole output.
    enum class Drawn { Nothing, Part, Whole };
    struct Step {
        const char* what;
        const eng::DrawList* list;
        Drawn drawn;
    };
    // The order counts: screen and drawer live through all the steps, so each list is compared
    // with the one before. Passing moved twice is what makes the second step a frame without
    // changes.
    for (const Step& s : {Step{"moved, changed, gone and new", &moved, Drawn::Part},
                          Step{"nothing changed", &moved, Drawn::Nothing},
                          Step{"all changed", &overhaul, Drawn::Whole}}) {
        SCOPED_TRACE(s.what);
        const std::vector<SDL_Rect> changed =
            drawer.redraw(*s.list, screen.renderer.get(), screen.viewport());
        SDL_RenderFlush(screen.renderer.get());
        Canvas afresh(400, 200);
        // A new drawer on a new canvas has no earlier frame to lean on, so its output is the
        // reference.
        app::SdlRenderer other(data());
        other.draw(*s.list, afresh.renderer.get(), afresh.viewport());
        SDL_RenderFlush(afresh.renderer.get());
        EXPECT_EQ(differing(screen, afresh), 0);
        if (s.drawn == Drawn::Nothing) {
            EXPECT_TRUE(changed.empty());
            continue;
        }
        ASSERT_FALSE(changed.empty());
        if (s.drawn == Drawn::Whole) {
            ASSERT_EQ(changed.size(), 1u);
            // 80000 pixels is the whole output, bars included; the view alone would be 300 * 200 =
            // 60000.
            EXPECT_EQ(changed[0].w * changed[0].h, 400 * 200);
            continue;
        }
        const SDL_Rect view = screen.viewport();
        long long area = 0;
        for (const SDL_Rect& r : changed) {
            SDL_Rect inside;
            // If cutting a rectangle to the view leaves its size unchanged, it lay wholly inside
            // and didn't touch the bars.
            EXPECT_TRUE(SDL_IntersectRect(&r, &view, &inside) && inside.w == r.w &&
                        inside.h == r.h);
            area += (long long)r.w * r.h;
        }
        // The view has 60000 pixels, so the changed places together must stay under 15000. Where
        // rectangles overlap, the shared part counts twice.
        EXPECT_LT(area * 4, (long long)view.w * view.h);  // a small part of the view
    }
}
