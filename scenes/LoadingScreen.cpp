/*
 * Registers the start scene and the loading scene; each is handed to the world as a builder, so
 * nothing is created until that builder is called. The loading builder draws the background, logo,
 * tip banner and progress bar, then passes the three changing pieces (tip text, bar fill,
 * percentage text) and the list of tips to a LoadingScene component. The tips come from a JSON
 * resource, and that list is never empty.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "catalogue/SceneNames.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenPanels.h"
#include "screens/LoadingScene.h"

namespace game {
namespace {

using eng::GameObject;

constexpr eng::Vec2 kBarSize{8, 0.7f};
// The label sits 0.75 above this, at -2.25 and 0.6 high, so it fills -2.55 to -1.95: between the
// bar's top at -2.65 and the tip banner's bottom at -1.85.
constexpr float kBarY = -3.0f;
constexpr float kTipY = -1.1f;
constexpr const char* kTipsResource = "tips";
// Shown if the tips file is missing or broken: the screen must still read as a loading screen.
constexpr const char* kFallbackTip = "Serve every customer before their patience runs out!";

std::vector<std::string> loadTips() {
    std::vector<std::string> tips;
    std::string problem;
    auto text = eng::engine().resources().text(kTipsResource, &problem);
    // A missing tips file is accepted silently; other read problems are reported, and both cases
    // end with the built-in tip.
    if (!text && problem != "missing")
        std::fprintf(stderr, "%s: %s; the loading screen shows its own tip\n",
                     eng::engine().resources().textPath(kTipsResource).c_str(), problem.c_str());
    if (text) {
        // With exceptions off, malformed JSON gives a discarded value, which fails the object test
        // below instead of throwing. That test must come first: indexing an array or a number by
        // key would throw, while an object without the key just gains a null, which is no array.
        nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_object() && doc["tips"].is_array())
            for (const auto& tip : doc["tips"])
                if (tip.is_string() && !tip.get<std::string>().empty()) tips.push_back(tip);
        // A readable file can still yield nothing: {"tips": ["", 5]} loses both entries and lands
        // here.
        if (tips.empty())
            std::fprintf(stderr, "%s: expected {\"tips\": [\"...\"]} with at least one tip\n",
                         eng::engine().resources().textPath(kTipsResource).c_str());
    }
    if (tips.empty()) tips.push_back(kFallbackTip);
    return tips;
}

void buildLoadingScene(eng::World& w) {
    GameObject* root = w.create("Canvas");
    root->add<eng::Canvas>()->order = 0;
    kit::image(kit::object(w, "Background", root, {}), "bg_loading",
               {eng::kViewWidth, eng::kViewHeight}, -100);
    kit::image(kit::object(w, "Logo", root, {0, 2.2f, 0}), "logo", {9, 3.4f}, 1);

    GameObject* tipPanel = kit::object(w, "TipPanel", root, {0, kTipY, 0});
    kit::image(tipPanel, "panel_tip", {10, 1.5f}, 1);
    // Right of the bulb at the banner's left end; long tips wrap onto a second line.
    eng::Text* tip =
        kit::text(w, "TipText", tipPanel, {0.45f, 0.02f, 0}, "", 0.3f, kit::kInk, {8.4f, 1.2f});
    tip->wrap = true;

    GameObject* bar = kit::object(w, "LoadingBarBack", root, {0, kBarY, 0});
    kit::image(bar, "loading_bar_back", kBarSize, 1);
    eng::Image* fill =
        kit::image(kit::object(w, "LoadingBar", bar, {}), "loading_bar_fill", kBarSize, 2);
    // The fill has the size and place of its back, so revealing it from 0 to 1 covers the bar
    // exactly.
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    eng::Text* percent =
        kit::text(w, "PercentageText", bar, {0, 0.02f, 0}, "0", 0.36f, kit::kWhite, {2, 0.6f});
    kit::text(w, "LoadingLabel", root, {0, kBarY + 0.75f, 0}, "Loading...", 0.34f, kit::kWhite,
              {4, 0.6f});

    auto* loading = kit::object(w, "LoadingScene", nullptr, {})->add<LoadingScene>();
    loading->tipText = tip;
    loading->LoadingBar = fill;
    loading->percentageText = percent;
    loading->tipsList = loadTips();
}

}  // namespace

void registerStartScene(eng::World& w) {
    w.registerScene(kStartScene, [](eng::World& world) {
        buildStartPopUps(world);
        // The run's advert controller, with the identifiers it publishes; it outlives the scene.
        GameObject* ads = world.create("AdsManager");
        ads->add<BriskoAds>();
        ads->add<AdsManager>();
    });
}

void registerLoadingScene(eng::World& w) {
    w.registerScene(kLoadingScene, buildLoadingScene);
}

}  // namespace game
