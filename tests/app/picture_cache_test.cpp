// The picture cache: how many rasterisations moving and squeezed pictures cost, and which
// pictures count as opaque. Rendered with no display, on a software renderer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/desktop/PictureCache.h"
#include "app/desktop/SdlHandles.h"

namespace fs = std::filesystem;

namespace {

class PictureCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("picture_cache_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "art");
        write("square", "<rect width='64' height='32' fill='#ff8000'/>");
        write("dot", "<circle cx='32' cy='16' r='14' fill='#0080ff'/>");
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_);
        cache_ = std::make_unique<app::PictureCache>(renderer_.get(), dir_.string());
    }
    void TearDown() override {
        cache_.reset();
        renderer_.reset();
        fs::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& body) {
        std::ofstream(dir_ / "art" / (name + ".svg"))
            << "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32' "
               "viewBox='0 0 64 32'>"
            << body << "</svg>";
    }

    fs::path dir_;
    app::SurfacePtr surface_;
    app::RendererPtr renderer_;
    std::unique_ptr<app::PictureCache> cache_;
};

TEST_F(PictureCacheTest, ABarShrinkingAlongOneAxisKeepsOneTexture) {
    cache_->newFrame();
    SDL_Texture* full = cache_->get("square", 200, 100);
    ASSERT_NE(full, nullptr);
    const size_t once = cache_->rasterisations();
    SDL_Texture* last = nullptr;
    for (int height = 60; height > 1; height -= 2) {
        cache_->newFrame();
        last = cache_->get("square", 200, height);
        ASSERT_NE(last, nullptr);
    }
    // Squeezed from the one texture that covers the bar's width.
    EXPECT_EQ(cache_->rasterisations(), once + 1);
}

TEST_F(PictureCacheTest, APictureGrowingEveryFrameRasterisesAFewStepsNotEverySize) {
    cache_->newFrame();
    ASSERT_NE(cache_->get("dot", 64, 32), nullptr);  // at rest, seen before it moves
    const size_t before = cache_->rasterisations();
    for (int width = 66; width <= 256; width += 2) {  // a pop growing to four times its size
        cache_->newFrame();
        ASSERT_NE(cache_->get("dot", width, width / 2), nullptr);
    }
    const size_t rasterised = cache_->rasterisations() - before;
    EXPECT_GE(rasterised, 8u);   // steps of the ladder: about 8 to a doubling
    EXPECT_LE(rasterised, 20u);  // against 96 sizes asked for
}

TEST_F(PictureCacheTest, OnlyArtCoveringItsWholeBoxCountsAsOpaque) {
    cache_->newFrame();
    EXPECT_TRUE(app::PictureCache::opaque(cache_->get("square", 64, 32)));
    EXPECT_FALSE(app::PictureCache::opaque(cache_->get("dot", 64, 32)));
    EXPECT_FALSE(app::PictureCache::opaque(nullptr));
}

// A screen change: the new screen's art is made only once the old screen's has made room, so
// the two are never kept side by side; art the frame already draws is never dropped.
TEST_F(PictureCacheTest, TheNextScreensArtTakesThePlaceOfTheLastOnesInsteadOfJoiningIt) {
    for (const char* name : {"a", "b", "c", "d", "e"})
        write(name, "<rect width='64' height='32' fill='#ff8000'/><circle cx='9' cy='9' r='7'/>");
    const std::string a = "a", b = "b", c = "c", d = "d", e = "e";
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "rasterised ahead of the frame" : "rasterised when drawn");
        app::PictureCache cache(renderer_.get(), dir_.string());
        cache.newFrame();
        ASSERT_NE(cache.get("a", 200, 100), nullptr);
        ASSERT_NE(cache.get("b", 200, 100), nullptr);
        const std::size_t screen = cache.textureBytes();
        cache.setMaxBytes(screen);  // room for one screen

        cache.newFrame();
        if (prepared) cache.prepare({{&c, 200, 100}, {&d, 200, 100}});
        SDL_Texture* shownC = cache.get("c", 200, 100);
        SDL_Texture* shownD = cache.get("d", 200, 100);
        ASSERT_NE(shownC, nullptr);
        ASSERT_NE(shownD, nullptr);
        EXPECT_EQ(cache.textureCount(), 2u);
        EXPECT_EQ(cache.peakTextureBytes(), screen) << "never more than one screen's art at once";

        // More than the room in one frame: what the frame shows stays, drawn as it was.
        const std::size_t made = cache.rasterisations();
        ASSERT_NE(cache.get("e", 200, 100), nullptr);
        EXPECT_EQ(cache.get("c", 200, 100), shownC);
        EXPECT_EQ(cache.get("d", 200, 100), shownD);
        EXPECT_EQ(cache.rasterisations(), made + 1);
        EXPECT_EQ(cache.textureCount(), 3u);
    }
}

}  // namespace

namespace {

// Draws a texture alone, unblended, onto a surface of its size, and returns the pixels.
std::vector<Uint32> pixelsOf(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderFlush(renderer);
    const Uint32* p = static_cast<const Uint32*>(target->pixels);
    return std::vector<Uint32>(p, p + size_t(target->w) * target->h);
}

TEST_F(PictureCacheTest, AWindowsFirstLargePictureIsPreviewedThenDrawnWholeAsEver) {
    write("big",
          "<defs><linearGradient id='g'><stop offset='0' stop-color='#f80'/>"
          "<stop offset='1' stop-color='#08f' stop-opacity='0.5'/></linearGradient></defs>"
          "<rect width='64' height='32' fill='url(#g)'/><path d='M3 30 L40 2 L61 28 Z' "
          "fill='#2a4'/>");
    write("later", "<rect width='64' height='32' fill='#123456'/>");
    app::SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, 1600, 800, 32, SDL_PIXELFORMAT_ARGB8888));
    app::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    ASSERT_TRUE(renderer);
    app::PictureCache cache(renderer.get(), dir_.string());
    cache.previewFirstFrame(true);
    const std::string big = "big", dot = "dot", later = "later";
    auto sizeOf = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return std::pair(w, h);
    };

    cache.newFrame();
    cache.prepare({{&big, 1600, 800}, {&dot, 64, 32}});
    SDL_Texture* preview = cache.get("big", 1600, 800);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(sizeOf(preview), std::pair(800, 400))
        << "the first frame draws it from half its size";
    EXPECT_EQ(sizeOf(cache.get("dot", 64, 32)), std::pair(64, 32)) << "small art comes whole";
    EXPECT_TRUE(cache.finishing());

    cache.finish();
    EXPECT_FALSE(cache.finishing());
    SDL_Texture* whole = cache.get("big", 1600, 800);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(sizeOf(whole), std::pair(1600, 800));

    app::PictureCache plain(renderer.get(), dir_.string());
    plain.newFrame();
    SDL_Texture* reference = plain.get("big", 1600, 800);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(pixelsOf(renderer.get(), target.get(), whole),
              pixelsOf(renderer.get(), target.get(), reference))
        << "the whole picture is the one a cache without previews draws";

    // Once the window shows pictures, large new art is drawn whole at once, as before.
    cache.newFrame();
    cache.prepare({{&later, 1600, 800}, {&dot, 64, 32}});
    EXPECT_EQ(sizeOf(cache.get("later", 1600, 800)), std::pair(1600, 800));
    EXPECT_FALSE(cache.finishing());
}

}  // namespace
