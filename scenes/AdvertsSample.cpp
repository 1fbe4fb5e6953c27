#include "scenes/AdvertsSample.h"

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "scenes/SceneKit.h"
#include "scenes/VideoOffer.h"
#include "upgrades/UpgradeManager.h"

namespace game {
namespace {

using eng::GameObject;

constexpr eng::Vec2 kButton{4.2f, 1.0f};
constexpr float kRowY = 2.2f;
// The facade's eight places, and one past them that only logs.
constexpr int kBannerPlaces = 9;
constexpr const char* kPlaceNames[kBannerPlaces] = {
    "Top smart",   "Bottom smart", "Top left",      "Top centre",        "Top right",
    "Bottom left", "Bottom right", "Bottom centre", "Outside the places"};

void build(eng::World& w) {
    // The run's controller when the game was started here; a second copy removes itself.
    GameObject* ads = w.create("AdsManager");
    ads->add<BriskoAds>();
    ads->add<AdsManager>();

    GameObject* root = w.create("Canvas");
    root->add<eng::Canvas>()->order = 0;
    auto* back = kit::object(w, "Background", root, {})->add<eng::Image>();
    back->size = {eng::kViewWidth, eng::kViewHeight};
    back->color = {0.93f, 0.88f, 0.78f, 1};
    back->sortingOrder = -100;
    kit::text(w, "Title", root, {0, 3.4f, 0}, "Adverts sample", 0.6f, kit::kInk, {8, 1});

    kit::button(w, "InterstitialButton", root, {-4.6f, kRowY, 0}, "button_green", kButton,
                "Interstitial", [] { BriskoAds::Show_Interstatial(); });
    // Each tap shows the banner at the place its caption names, then names the next.
    struct Cycle {
        int place = 0;
        eng::Ref<eng::Text> caption;
    };
    auto cycle = std::make_shared<Cycle>();
    GameObject* banner =
        kit::button(w, "BannerButton", root, {0, kRowY, 0}, "button_green", kButton,
                    std::string("Banner\n") + kPlaceNames[0], [cycle] {
                        BriskoAds::ShowBanner(static_cast<BriskoAds::BannerPosition>(cycle->place));
                        cycle->place = (cycle->place + 1) % kBannerPlaces;
                        if (eng::Text* t = cycle->caption.alive())
                            t->text = std::string("Banner\n") + kPlaceNames[cycle->place];
                    });
    cycle->caption = banner->childNamed("Label")->get<eng::Text>();
    // Two lines, so that the longest place names fit the button.
    cycle->caption->fontSize = 0.26f;
    kit::button(w, "HideBannerButton", root, {4.6f, kRowY, 0}, "button_red", kButton, "Hide banner",
                [] { BriskoAds::Hide_Banner(); });

    // The offer panel as the upgrade screen has it: closed until a purchase is refused.
    auto* upgrades = kit::object(w, "UpgradeManager", nullptr, {})->add<UpgradeManager>();
    eng::Ref<UpgradeManager> shop(upgrades);
    kit::button(w, "OfferButton", root, {0, kRowY - 1.2f, 0}, "button_orange", kButton,
                "Video offer", [shop] {
                    if (UpgradeManager* m = shop.alive()) m->OpenShop();
                });
    GameObject* panelRoot = w.create("Offer");
    panelRoot->add<eng::Canvas>()->order = 50;
    GameObject* panel = kit::object(w, "OfferPanel", panelRoot, {0, -2.0f, 0});
    kit::image(panel, "panel_message", {9, 5}, 0);
    panel->add<eng::BoxCollider>()->size = {9, 5};  // the screen behind takes no taps
    kit::text(w, "Message", panel, {0, 1.95f, 0}, "Not enough coins", 0.4f, kit::kWhite, {5, 0.7f});
    kit::button(w, "CloseButton", panel, {4.1f, 2.1f, 0}, "icon_close", {0.8f, 0.8f}, "", [shop] {
        if (UpgradeManager* m = shop.alive()) m->CloseShop();
    });
    GameObject* slot = kit::object(w, "VideoOffer", panel, {0, -0.4f, 0});
    buildVideoOffer(w, slot, upgrades);
    panel->setActive(false);
    upgrades->shopPannel = panel;
}

}  // namespace

void registerAdvertsSample(eng::World& world) {
    world.registerScene(kAdvertsSampleScene, build);
}

}  // namespace game
