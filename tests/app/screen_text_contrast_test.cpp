// Texts drawn straight on a screen's own art must read against it: each text of the level selects
// and the world map, drawn by the real renderer over exactly what lies under it, stands out from
// that by at least the contrast readable large text needs. Every text is drawn with a thin dark
// outline (the text's colour darkened almost to black), so a light text carries its own edge on
// any ground; a dark one has only the ground to stand out from.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/desktop/SdlHandles.h"
#include "app/desktop/SdlRenderer.h"
#include "app/desktop/ViewMapping.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace {

constexpr int kWidth = 600, kHeight = 400;  // half the reference view: plenty to average over
constexpr double kLargeTextContrast = 3.0;  // the readable minimum for text this size
constexpr double kOutline = 0.01;           // the outline's luminance, about that of black

// Relative luminance of an sRGB colour with channels 0 to 1.
double luminance(double r, double g, double b) {
    auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// One software renderer on one surface for the whole test: the drawer keeps its textures for it.
struct Canvas {
    app::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
    app::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    app::SdlRenderer drawer{COUNTER_RUSH_DATA_DIR};
};

// The average luminance of what is drawn under the item's box, the item itself left out.
double luminanceUnder(const eng::DrawList& list, size_t item, Canvas& canvas) {
    eng::DrawList under = list;
    under.items.resize(item);
    canvas.drawer.draw(under, canvas.renderer.get(), app::ViewMapping::letterbox(kWidth, kHeight));
    SDL_RenderFlush(canvas.renderer.get());
    SDL_Surface* surface = canvas.surface.get();
    const eng::DrawItem& t = list.items[item];
    const double scale = kWidth / eng::kViewWidth;
    const int x0 = static_cast<int>((t.x - t.width / 2 + eng::kViewWidth / 2) * scale);
    const int x1 = static_cast<int>((t.x + t.width / 2 + eng::kViewWidth / 2) * scale);
    const int y0 = static_cast<int>((eng::kViewHeight / 2 - t.y - t.fontSize / 2) * scale);
    const int y1 = static_cast<int>((eng::kViewHeight / 2 - t.y + t.fontSize / 2) * scale);
    double sum = 0;
    int n = 0;
    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    for (int y = std::max(0, y0); y < std::min(kHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kWidth, x1); ++x, ++n) {
            const uint32_t p = pixels[y * (surface->pitch / 4) + x];
            auto channel = [p](int shift) { return ((p >> shift) & 255) / 255.0; };
            sum += luminance(channel(16), channel(8), channel(0));
        }
    return n ? sum / n : 0;
}

TEST(ScreenTextContrast, EveryTextOnTheMapAndTheLevelSelectsReadsAgainstWhatIsUnderIt) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    eng::Engine engine(std::move(config));
    game::registerScenes(engine.world());
    Canvas canvas;
    for (const char* scene : {game::kWorldScene, game::kLevelScene, game::kT2LevelScene}) {
        SCOPED_TRACE(scene);
        Preferences::set_t2lock(1);
        ASSERT_TRUE(engine.world().loadSceneNow(scene));
        for (int i = 0; i < 90; ++i) engine.frame(1.0f / 60);  // every panel of arrival settled
        const eng::DrawList& list = engine.drawList();
        int texts = 0;
        for (size_t i = 0; i < list.items.size(); ++i) {
            const eng::DrawItem& t = list.items[i];
            if (t.kind != eng::DrawKind::Text || t.text.empty() || t.color.a < 0.5f) continue;
            ++texts;
            const double ink = luminance(t.color.r, t.color.g, t.color.b);
            if (contrast(ink, kOutline) >= kLargeTextContrast) continue;
            EXPECT_GE(contrast(ink, luminanceUnder(list, i, canvas)), kLargeTextContrast)
                << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
        }
        EXPECT_GT(texts, 3) << "the screen's texts were drawn";
    }
}

}  // namespace
