// What the kitchen tells by colour can be told without it. Each cooking item is cooked in the real
// kitchen, headless, and the frame is drawn by the game's own renderer at the reference size and
// at the smallest window; the box around the item is then seen in grey and as a protanope, a
// deuteranope and a tritanope see it (the simulation matrices of Machado, Oliveira and Fernandes
// 2009 at severity 1.0, applied to linear RGB). Two states differ clearly when enough of the
// box's pixels differ by more than 40 of 255: in grey the luma, in a simulation any channel. A
// difference of colour alone, such as the cooking ring against the burning ring in grey or to a
// deuteranope, does not pass. Where the game keeps colour alone (the patience bar's fill, calm
// and angry), the colour-blind palette makes its two looks apart to every one of those eyes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/SdlHandles.h"
#include "app/shared/Screenshot.h"
#include "engine/DrawList.h"
#include "kitchen/CookingItem.h"
#include "kitchen/Maker.h"
#include "kitchen/Stove.h"
#include "tests/kitchen/KitchenSteps.h"

namespace fs = std::filesystem;

namespace {

constexpr int kClearly = 40;  // of 255: a difference the eye sees at a glance
// Share of the item's box that must differ clearly: a shape the size of a badge's glyph.
constexpr double kEnoughOfTheBox = 0.03;

enum class Sight { Grey, Protanopia, Deuteranopia, Tritanopia };
constexpr std::array kSights{Sight::Grey, Sight::Protanopia, Sight::Deuteranopia,
                             Sight::Tritanopia};

const char* nameOf(Sight s) {
    switch (s) {
        case Sight::Grey:
            return "grey";
        case Sight::Protanopia:
            return "protanopia";
        case Sight::Deuteranopia:
            return "deuteranopia";
        case Sight::Tritanopia:
            return "tritanopia";
    }
    return "";
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
const Matrix& matrixOf(Sight s) {
    static const Matrix protan{{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deutan{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritan{{{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}}};
    return s == Sight::Protanopia ? protan : s == Sight::Deuteranopia ? deutan : tritan;
}

double toLinear(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toSrgb(double l) {
    l = std::clamp(l, 0.0, 1.0);
    return 255 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
}

struct Rgb {
    double r, g, b;
};

// What one pixel looks like to that sight: three channels, or the luma in all three for grey.
Rgb seenAs(Sight s, Rgb p) {
    if (s == Sight::Grey) {
        const double y = 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
        return {y, y, y};
    }
    const Matrix& m = matrixOf(s);
    const double l[3] = {toLinear(p.r), toLinear(p.g), toLinear(p.b)};
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = toSrgb(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return {out[0], out[1], out[2]};
}

// The pixels of a world box in one rendered frame.
struct Crop {
    std::vector<Rgb> pixels;
};

// The share of the box's pixels that differ clearly between two crops, to that sight.
double differingShare(const Crop& a, const Crop& b, Sight s) {
    size_t n = std::min(a.pixels.size(), b.pixels.size()), differing = 0;
    for (size_t i = 0; i < n; ++i) {
        const Rgb p = seenAs(s, a.pixels[i]), q = seenAs(s, b.pixels[i]);
        const double d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        differing += d > kClearly;
    }
    return n ? double(differing) / double(n) : 0;
}

struct Box {
    float left, bottom, right, top;  // world units
};

// The reference size and the smallest window the desktop game allows.
constexpr std::array<int, 2> kWidths{1200, 300};

class WithoutColour : public kitchentest::KitchenPlay {
  protected:
    void SetUp() override {
        KitchenPlay::SetUp();
        dir_ = fs::temp_directory_path() /
               ("without_colour_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        fs::remove_all(dir_);
        KitchenPlay::TearDown();
    }

    static Crop cropOf(const eng::DrawList& list, const Box& box, int width, const fs::path& png) {
        const int height = width * 2 / 3;
        std::string error;
        EXPECT_TRUE(
            app::writeScreenshot(list, width, height, COUNTER_RUSH_DATA_DIR, png.string(), &error))
            << error;
        app::SurfacePtr loaded(IMG_Load(png.string().c_str()));
        Crop crop;
        if (!loaded) return crop;
        app::SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        const float perUnit = float(width) / eng::kViewWidth;
        const int x0 = int((box.left + eng::kViewWidth / 2) * perUnit);
        const int x1 = int((box.right + eng::kViewWidth / 2) * perUnit);
        const int y0 = int((eng::kViewHeight / 2 - box.top) * perUnit);
        const int y1 = int((eng::kViewHeight / 2 - box.bottom) * perUnit);
        for (int y = std::max(y0, 0); y < std::min(y1, s->h); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                              y * s->pitch);
            for (int x = std::max(x0, 0); x < std::min(x1, s->w); ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(row[x], s->format, &r, &g, &b);
                crop.pixels.push_back({double(r), double(g), double(b)});
            }
        }
        return crop;
    }

    // The box around the item as it is now, at every width.
    void capture(const std::string& state, const Box& box) {
        for (size_t i = 0; i < kWidths.size(); ++i)
            shots_[i].push_back(
                {state, cropOf(engine_->drawList(), box, kWidths[i], dir_ / "shot.png")});
    }

    // Every pair of captured states differs clearly at every width and to every sight.
    void expectEveryPairApart(const std::string& item) {
        double least = 1;
        std::string leastWhere;
        for (size_t w = 0; w < kWidths.size(); ++w) {
            const auto& shots = shots_[w];
            for (size_t i = 0; i < shots.size(); ++i)
                for (size_t j = i + 1; j < shots.size(); ++j)
                    for (Sight s : kSights) {
                        const double share = differingShare(shots[i].crop, shots[j].crop, s);
                        std::ostringstream where;
                        where << shots[i].state << " / " << shots[j].state << " in " << nameOf(s)
                              << " at " << kWidths[w] << " px";
                        EXPECT_GE(share, kEnoughOfTheBox) << item << ": " << where.str();
                        if (share < least) least = share, leastWhere = where.str();
                    }
        }
        RecordProperty("least_share", std::to_string(least));
        RecordProperty("least_pair", leastWhere);
    }

    void openKitchen(const std::string& scene) {
        const int table = scene == "FoodTruck" ? 1 : 2;
        open(scene, 2, [table] {
            kitchentest::finishTutorials();
            kitchentest::unlockUpTo(table, 40);
        });
        pastTargetPanel();
    }

    struct Shot {
        std::string state;
        Crop crop;
    };
    std::array<std::vector<Shot>, kWidths.size()> shots_;
    fs::path dir_;
};

struct StoveItem {
    const char* scene;
    const char* dispenser;
    const char* stove;
};

class StoveItemSight : public WithoutColour, public ::testing::WithParamInterface<StoveItem> {};

TEST_P(StoveItemSight, EveryStateDiffersFromEveryOtherWithoutColour) {
    const StoveItem& c = GetParam();
    openKitchen(c.scene);
    Stove* s = stove(c.stove);
    const eng::Vec3 at = this->at(std::string("Kitchen/") + c.stove)->position();
    // The item, its ring, its badge and the smoke that rises from it.
    const Box box{at.x - 0.75f, at.y - 0.55f, at.x + 0.9f, at.y + 1.05f};
    // Past the pops ("Ready!", "Burnt!"), which rise over the stove for a second.
    const float popGone = 1.2f;

    tap(std::string("Kitchen/") + c.dispenser);
    step(0.3f);
    ASSERT_NE(onStove(c.stove), nullptr);
    capture("just placed", box);
    step(s->cookingTime / 2 - 0.3f);
    capture("half cooked", box);
    step(s->cookingTime / 2 + popGone);
    ASSERT_TRUE(onStove(c.stove)->isCooked);
    capture("done", box);
    step(s->burningTime - popGone - 1);
    ASSERT_FALSE(onStove(c.stove)->isBurned);
    capture("about to burn", box);
    step(1 + popGone);
    ASSERT_TRUE(onStove(c.stove)->isBurned);
    capture("burnt", box);
    expectEveryPairApart(c.dispenser);
}

INSTANTIATE_TEST_SUITE_P(Items, StoveItemSight,
                         ::testing::Values(StoveItem{"FoodTruck", "BurgerPatty", "BurgerStove1"},
                                           StoveItem{"FoodTruck", "HotPatty", "HotDogStove1"},
                                           StoveItem{"Table2New", "T2Steak", "SteakStove1"},
                                           StoveItem{"Table2New", "T2BBQ", "BBQStove1"}),
                         [](const auto& info) { return std::string(info.param.dispenser); });

struct BatchItem {
    const char* scene;
    const char* start;
    const char* maker;
    const char* holder;
};

class BatchItemSight : public WithoutColour, public ::testing::WithParamInterface<BatchItem> {};

TEST_P(BatchItemSight, EveryStateDiffersFromEveryOtherWithoutColour) {
    const BatchItem& c = GetParam();
    openKitchen(c.scene);
    const eng::Vec3 m = at(std::string("Kitchen/") + c.maker)->position();
    const eng::Vec3 h = at(std::string("Kitchen/") + c.holder)->position();
    // The machine and the holder its first copy goes to.
    const Box box{std::min(m.x - 0.8f, h.x - 0.65f), std::min(m.y - 0.8f, h.y - 0.4f),
                  std::max(m.x + 0.8f, h.x + 0.65f), std::max(m.y + 0.8f, h.y + 0.4f)};
    Maker* maker = comp<Maker>(std::string("Kitchen/") + c.maker);
    capture("idle", box);
    tap(std::string("Kitchen/") + c.start);
    step(maker->MakingTime / 2);
    ASSERT_TRUE(maker->MakerIsBusy);
    capture("frying", box);
    step(maker->MakingTime / 2 + 1);
    ASSERT_FALSE(maker->MakerIsBusy);
    capture("done", box);
    expectEveryPairApart(c.maker);
}

INSTANTIATE_TEST_SUITE_P(
    Items, BatchItemSight,
    ::testing::Values(BatchItem{"FoodTruck", "FriesMaker", "FriesMaker", "FriesHolder0"},
                      BatchItem{"FoodTruck", "ChickenTray", "ChickenMaker", "ChickenHolder0"},
                      BatchItem{"Table2New", "FishTray", "FishMaker", "FishHolder0"}),
    [](const auto& info) { return std::string(info.param.maker); });

// The measure's own check: the two countdown rings are one shape in two colours, and the
// measure must not call them apart to eyes that lose that colour difference.
TEST_F(WithoutColour, TheCookingAndBurningRingsAloneAreNotApart) {
    const Box box{-0.8f, -0.8f, 0.85f, 0.8f};  // an item's box, around the ring
    auto ringAlone = [&](const char* sprite) {
        eng::DrawList list;
        eng::DrawItem ring;
        ring.picture = sprite;
        ring.width = ring.height = 0.7f;
        list.items.push_back(ring);
        return cropOf(list, box, 1200, dir_ / "ring.png");
    };
    const Crop cook = ringAlone("ring_cook"), burn = ringAlone("ring_burn");
    ASSERT_FALSE(cook.pixels.empty());
    // Grey and a deuteranope's eye lose the difference; a protanope sees the red ring darker
    // and a tritanope keeps red and green apart, so those two are only recorded.
    for (Sight s : kSights) {
        const double share = differingShare(cook, burn, s);
        RecordProperty(nameOf(s), std::to_string(share));
        if (s == Sight::Grey || s == Sight::Deuteranopia) {
            EXPECT_LT(share, kEnoughOfTheBox) << nameOf(s);
        }
    }
    // Full colour sight does tell them apart: the crops are not simply equal.
    double inColour = 0;
    for (size_t i = 0; i < cook.pixels.size(); ++i) {
        const Rgb p = cook.pixels[i], q = burn.pixels[i];
        inColour +=
            std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kClearly;
    }
    EXPECT_GE(inColour / double(cook.pixels.size()), kEnoughOfTheBox);
}

// One bar's two looks drawn side by side as the guest's bar is, over the same back.
struct BarLooks {
    const char* calm;
    const char* angry;
};

TEST_F(WithoutColour, TheColourBlindPaletteSetsTheBarsLooksApartToEveryEye) {
    const eng::Vec2 bar{0.32f, 1.8f};
    const Box box{-0.3f, -1.0f, 0.3f, 1.0f};
    auto barAlone = [&](const char* fill) {
        eng::DrawList list;
        for (const char* picture : {"patience_back", fill}) {
            eng::DrawItem item;
            item.picture = picture;
            item.width = bar.x;
            item.height = bar.y;
            list.items.push_back(item);
        }
        return cropOf(list, box, 1200, dir_ / "bar.png");
    };
    const BarLooks palette{"patience_fill_cb", "patience_fill_angry_cb"};
    const Crop calm = barAlone(palette.calm), angry = barAlone(palette.angry);
    ASSERT_FALSE(calm.pixels.empty());
    for (Sight s : kSights) {
        const double share = differingShare(calm, angry, s);
        RecordProperty(std::string("palette_") + nameOf(s), std::to_string(share));
        EXPECT_GE(share, kEnoughOfTheBox) << nameOf(s);
    }
    // The ordinary green and red, for the record: the reason the palette exists.
    const BarLooks usual{"patience_fill", "patience_fill_angry"};
    const Crop green = barAlone(usual.calm), red = barAlone(usual.angry);
    for (Sight s : kSights) {
        const double share = differingShare(green, red, s);
        RecordProperty(std::string("usual_") + nameOf(s), std::to_string(share));
    }
}

}  // namespace
