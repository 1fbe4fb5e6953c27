// The shipped art and sound against what the game asks for: every picture the two kitchens and
// the menu name is in data/art/, is in the manifest at its drawn proportions and rasterises to
// something visible through SDL2_image; every clip of the sound list plays through the headless
// backend and, where SDL's dummy driver opens, through SDL2_mixer; and every clip the game's
// code or scenes ask for is on the sound list.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/SdlAudio.h"
#include "app/desktop/SdlHandles.h"
#include "app/shared/SimulatedAds.h"
#include "catalogue/Product_Handler.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "tests/app/AudioDriver.h"
#include "tools/soundgen/clips.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const std::string kData = COUNTER_RUSH_DATA_DIR;
// The repository: this file lives in tests/art/.
const fs::path kSourceRoot = fs::path(__FILE__).parent_path().parent_path().parent_path();

constexpr float kFrame = 1.0f / 60.0f;
const char* const kKitchens[] = {"FoodTruck", "Table2New"};

// A player who has every station and item open and upgraded to the top, so the kitchen shows
// its last looks; a new player sees the locked ones.
void openEverything() {
    Preferences::set_Level_Locking(40);
    Preferences::set_t2Level_Locking(40);
    for (const auto& key : Preferences::intKeys()) {
        const std::string_view k = key.key;
        if (k.ends_with("Lock")) Preferences::setInt(k, 1);
        if (k.ends_with("update")) Preferences::setInt(k, 2);
    }
}

// Field names that say a component keeps picture names in them: single pictures ("lockSp",
// "burnSprite", "textTutPng") and lists of looks ("uncooksps", "itemsUISps", "patienceBars").
bool namesPictures(const std::string& field) {
    for (const char* end : {"Sp", "Sps", "sps", "Sprite", "Sprites", "sprite", "Looks", "looks",
                            "Bars", "Png", "InPlate", "picture"})
        if (field.ends_with(end)) return true;
    return false;
}

void addStrings(const json& value, const std::string& where,
                std::map<std::string, std::string>& out) {
    if (value.is_string()) {
        if (!value.get<std::string>().empty()) out.emplace(value.get<std::string>(), where);
    } else if (value.is_array()) {
        for (const json& v : value) addStrings(v, where, out);
    }
}

struct Collected {
    std::map<std::string, std::string> names;  // each with the first place it was seen
    std::vector<std::string> standIns;         // graphics drawn in place of missing art
};

// The scene kit draws a picture whose art is missing as a block of this tint (an Image) or as
// nothing at all (a SpriteRenderer, whose empty picture draws nothing, keeps only the tint).
bool isStandInTint(const eng::Color& c) {
    return std::abs(c.r - 0.85f) < 1e-3f && std::abs(c.g - 0.7f) < 1e-3f &&
           std::abs(c.b - 0.55f) < 1e-3f;
}

void collectPictures(const eng::World& w, Collected& out) {
    w.forEachObject(
        [&](eng::GameObject* o) {
            for (const auto& c : o->components()) {
                const std::string where = o->path() + " " + c->typeName();
                if (auto* s = dynamic_cast<eng::SpriteRenderer*>(c.get())) {
                    addStrings(s->sprite, where, out.names);
                    if (s->sprite.empty() && isStandInTint(s->color)) out.standIns.push_back(where);
                    continue;
                }
                if (auto* i = dynamic_cast<eng::Image*>(c.get())) {
                    addStrings(i->sprite, where, out.names);
                    if (i->sprite.empty() && isStandInTint(i->color)) out.standIns.push_back(where);
                    continue;
                }
                eng::FieldIO io = eng::FieldIO::reader();
                c->fields(io);
                const bool menu = dynamic_cast<Product_Handler*>(c.get()) != nullptr;
                for (const auto& [field, value] : io.json().items()) {
                    // The menu's dish lists name item pictures too.
                    if (menu || namesPictures(field))
                        addStrings(value, where + "." + field, out.names);
                }
            }
        },
        true);
}

class KitchenRun {
  public:
    KitchenRun(const std::string& scene, int level, bool progressed) {
        eng::EngineConfig config;
        config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
        config.dataDir = kData;
        engine_ = std::make_unique<eng::Engine>(std::move(config));
        if (progressed) openEverything();
        game::registerScenes(engine_->world());
        game::chooseLevel(scene, level);
        engine_->world().loadSceneNow(scene);
    }
    void step(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine_->frame(kFrame);
    }
    eng::Engine& engine() { return *engine_; }

  private:
    std::unique_ptr<eng::Engine> engine_;
};

// Both kitchens, for a new player on the first level and for a player with everything open,
// a few seconds in (customers seated, machines filling).
const Collected& whatTheKitchensDraw() {
    static const Collected collected = [] {
        Collected out;
        for (const char* scene : kKitchens) {
            for (bool progressed : {false, true}) {
                KitchenRun run(scene, progressed ? 12 : 1, progressed);
                run.step(6);
                collectPictures(run.engine().world(), out);
                // The menu's pictures of this restaurant, as the bubbles look them up.
                if (Product_Handler* menu = Product_Handler::instance.alive()) {
                    const int table = std::string(scene) == "FoodTruck" ? 0 : 1;
                    for (const std::string& item : Product_Handler::itemNames(table))
                        addStrings(menu->getSprite(item), std::string("menu ") + item, out.names);
                }
            }
        }
        return out;
    }();
    return collected;
}
const std::map<std::string, std::string>& picturesTheKitchensUse() {
    return whatTheKitchensDraw().names;
}

const json& manifest() {
    static const json m = [] {
        std::ifstream in(kData + "/art/manifest.json");
        return in ? json::parse(in) : json::object();
    }();
    return m;
}

// Pixels with any coverage in a rasterised picture.
int visiblePixels(SDL_Surface* surface) {
    app::SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return 0;
    int visible = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) visible += row[4 * x + 3] > 0;
    }
    return visible;
}

TEST(ArtAssets, TheKitchensNameEnoughPicturesToMeanSomething) {
    const auto& names = picturesTheKitchensUse();
    // Spot checks across the kinds the walk must reach: drawn sprites, UI images, looks kept
    // in kitchen fields, the menu, and customer looks.
    for (const char* expected : {"bg_foodtruck", "bg_table2", "button_pause", "BPatty_burnt_L2",
                                 "tray_BBread_locked", "ring_burn", "t2steakPlate", "BBreadFront",
                                 "customer_6_angry", "patience_fill_angry", "bubble_3"})
        EXPECT_TRUE(names.count(expected)) << expected << " was not found in the kitchens";
}

TEST(ArtAssets, NothingInTheKitchensIsAStandInForMissingArt) {
    for (const std::string& where : whatTheKitchensDraw().standIns)
        ADD_FAILURE() << where << " names a picture that is not in the art folder";
}

TEST(ArtAssets, EveryPictureTheKitchensUseIsShippedAndDraws) {
    ASSERT_TRUE(manifest().is_object() && !manifest().empty()) << "no art manifest";
    for (const auto& [name, where] : picturesTheKitchensUse()) {
        SCOPED_TRACE(name + " (used by " + where + ")");
        const fs::path file = fs::path(kData) / "art" / (name + ".svg");
        ASSERT_TRUE(fs::exists(file)) << "missing " << file;
        ASSERT_TRUE(manifest().contains(name)) << "not in the manifest";

        app::SurfacePtr surface(IMG_Load(file.c_str()));
        ASSERT_TRUE(surface) << IMG_GetError();
        // 100 SVG units per world unit, so the picture keeps the proportions it is drawn at.
        const float w = manifest()[name]["w"].get<float>();
        const float h = manifest()[name]["h"].get<float>();
        EXPECT_NEAR(surface->w, 100 * w, 1.5f);
        EXPECT_NEAR(surface->h, 100 * h, 1.5f);
        EXPECT_GT(visiblePixels(surface.get()), surface->w * surface->h / 50)
            << "rasterises to (almost) nothing";
    }
}

TEST(SoundAssets, EveryClipPlaysThroughASoundSourceHeadless) {
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = kData;
    eng::Engine engine(std::move(config));
    auto& recorder = dynamic_cast<eng::RecordingAudio&>(engine.audio());
    for (const soundgen::ClipInfo& clip : soundgen::kClips) {
        SCOPED_TRACE(std::string(clip.name));
        auto* source = engine.world().create("Speaker")->add<eng::AudioSource>();
        source->clip = std::string(clip.name);
        source->loop = clip.loops;
        recorder.clear();
        source->play();
        ASSERT_EQ(recorder.played().size(), 1u);
        EXPECT_EQ(recorder.played()[0].clip, clip.name);
        EXPECT_EQ(recorder.played()[0].loop, clip.loops);
        // A loop keeps sounding until its source stops it; a one-shot is over at once.
        EXPECT_EQ(source->isPlaying(), clip.loops);
        source->stop();
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST(SoundAssets, EveryClipPlaysThroughTheMixer) {
    AudioDriver driver("dummy");
    app::SdlAudio audio(kData);
    if (!audio.available()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    for (const soundgen::ClipInfo& clip : soundgen::kClips) {
        const int voice = audio.play(std::string(clip.name), clip.loops, 1);
        EXPECT_GT(voice, 0) << clip.name << " did not play";
        audio.stop(voice);
    }
}

// The string literal that follows `marker` (and optional spaces) at each place in body.
void literalsAfter(const std::string& body, const std::string& marker,
                   const std::function<void(std::string)>& take) {
    for (size_t at = body.find(marker); at != std::string::npos; at = body.find(marker, at + 1)) {
        size_t open = body.find_first_not_of(" \t\n", at + marker.size());
        if (open == std::string::npos || body[open] != '"') continue;
        size_t close = body.find('"', open + 1);
        if (close != std::string::npos) take(body.substr(open + 1, close - open - 1));
    }
}

// Clip names written in the game's code: sources given a clip and one-shots.
std::map<std::string, std::string> clipsInTheCode() {
    std::map<std::string, std::string> found;
    for (const char* dir : {"app", "catalogue", "level", "kitchen", "progress", "screens",
                            "upgrades", "rewards", "ads", "scenes", "engine"}) {
        if (!fs::exists(kSourceRoot / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSourceRoot / dir)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string body = text.str();
            const std::string file = entry.path().lexically_relative(kSourceRoot).string();
            auto take = [&](std::string clip) { found.emplace(std::move(clip), file); };
            literalsAfter(body, "playOneShot(", take);
            literalsAfter(body, "clip =", take);
            literalsAfter(body, "clip=", take);
        }
    }
    return found;
}

TEST(SoundAssets, EveryClipTheCodeNamesIsShipped) {
    ASSERT_TRUE(fs::exists(kSourceRoot / "scenes")) << "sources not found at " << kSourceRoot;
    const auto found = clipsInTheCode();
    EXPECT_GE(found.size(), 8u) << "the search for clip names found almost nothing";
    for (const auto& [clip, file] : found)
        EXPECT_NE(soundgen::findClip(clip), nullptr) << file << " plays \"" << clip << "\"";
}

TEST(SoundAssets, EveryClipTheKitchensHoldIsShipped) {
    for (const char* scene : kKitchens) {
        KitchenRun run(scene, 12, true);
        run.step(6);
        int sources = 0;
        for (auto* source : run.engine().world().findAll<eng::AudioSource>(true)) {
            ++sources;
            if (source->clip.empty()) continue;
            EXPECT_NE(soundgen::findClip(source->clip), nullptr)
                << scene << " " << source->gameObject()->path() << " holds \"" << source->clip
                << "\"";
        }
        EXPECT_GT(sources, 0) << scene;
        for (const auto& played : dynamic_cast<eng::RecordingAudio&>(run.engine().audio()).played())
            EXPECT_NE(soundgen::findClip(played.clip), nullptr)
                << scene << " played \"" << played.clip << "\"";
    }
}

}  // namespace
