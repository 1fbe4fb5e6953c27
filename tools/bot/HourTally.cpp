/*
 * Sorts the game time of a campaign's first stretch, up to kHour, into adverts, loading, panels,
 * play and menus, and counts adverts and stray taps along the way. GameLink calls frame after each
 * single-frame step and press just before each tap, so press judges a tap by the panels seen at
 * the last frame. summary turns the totals into JSON.
 */
#include "tools/bot/HourTally.h"

#include "app/shared/SimulatedAds.h"
#include "catalogue/Restaurants.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"

namespace bot {
namespace {

const char* const kKitchenPanels[] = {"TargetPanel", "LevelComplete", "LevelFail"};

bool inKitchen(const std::string& scene) {
    return catalogue::restaurantOfKitchen(scene) != nullptr;
}

}  // namespace

void HourTally::frame(eng::Engine& engine, double dt) {
    if (seconds_ >= kHour) return;
    seconds_ += dt;
    const std::string scene = engine.world().activeSceneName();
    auto* ads = dynamic_cast<eng::SimulatedAds*>(&engine.ads());
    // Stays 0 when the engine's adverts are not the simulated ones, so no adverts are tallied
    // then.
    const unsigned long long showing = ads ? ads->showing() : 0;
    // An advert stays up for many frames; comparing with the last frame's number counts it once.
    if (showing && showing != showing_) {
        const eng::SimulatedAds::Advert* ad = ads->advert(showing);
        if (ad && ad->format == eng::AdFormat::Interstitial) ++interstitials_;
        if (ad && ad->format == eng::AdFormat::Rewarded) ++rewarded_;
    }
    showing_ = showing;
    bool panel = false;
    for (const char* name : kKitchenPanels) {
        eng::GameObject* p = inKitchen(scene) ? engine.world().find(name) : nullptr;
        if (p) {
            panel = true;
            // Keeps the time the panel was first seen, as try_emplace leaves an existing entry
            // alone. Erasing it when the panel is gone lets the next appearance start afresh.
            panelSince_.try_emplace(name, seconds_);
        } else {
            panelSince_.erase(name);
        }
    }
    // The first match wins, so each frame lands in exactly one bucket: an advert over a panel
    // counts as advert time.
    const char* where = showing                   ? "adverts"
                        : scene == "LoadingScene" ? "loading"
                        : panel                   ? "panels"
                        : inKitchen(scene)        ? "play"
                                                  : "menus";
    spent_[where] += dt;
}

void HourTally::press(eng::Engine& engine, double x, double y) {
    if (seconds_ >= kHour) return;
    eng::GameObject* hit = eng::Input::hitTest(engine.world(), engine.camera(),
                                               static_cast<float>(x), static_cast<float>(y));
    // The hit is often a child of the panel, such as a button, so its parents are searched too.
    for (eng::GameObject* o = hit; o; o = o->parent()) {
        auto since = panelSince_.find(o->name);
        if (since != panelSince_.end() && seconds_ - since->second < kStrayWindow) ++strayTaps_;
    }
}

nlohmann::json HourTally::summary() const {
    auto at = [this](const char* key) {
        auto it = spent_.find(key);
        return it == spent_.end() ? 0.0 : it->second;
    };
    const double playMinutes = at("play") / 60;
    // Without any play time the rates are 0 instead of a division by zero.
    auto perMinute = [&](double v) { return playMinutes > 0 ? v / playMinutes : 0.0; };
    return {{"seconds", seconds_},
            {"interstitials", interstitials_},
            {"rewardedVideos", rewarded_},
            {"strayTaps", strayTaps_},
            {"spent", spent_},
            {"perMinuteOfPlay",
             {{"interstitials", perMinute(interstitials_)},
              {"loadingSeconds", perMinute(at("loading"))},
              {"panelSeconds", perMinute(at("panels"))},
              {"advertSeconds", perMinute(at("adverts"))}}}};
}

}  // namespace bot
