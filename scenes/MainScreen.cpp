/*
 * Builds the title screen: a background, a logo, a big play button and a row of four round link
 * buttons. A MainScManager component is created before the buttons, because each button's click
 * handler holds a reference to it and calls one of its methods. The handlers check that reference
 * at click time, so a click does nothing once the manager is gone.
 */
#include "catalogue/SceneNames.h"
#include "engine/Graphics.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenPanels.h"
#include "screens/MainScManager.h"

namespace game {
namespace {

using eng::GameObject;

constexpr float kLinksY = -3.55f;
// Measured between button middles. The row is centred on 0, so its four buttons stand at -3.75,
// -1.25, 1.25 and 3.75; captions 2.4 wide leave a gap of 0.1 between neighbours, and a closer
// spacing would make them overlap.
constexpr float kLinkSpacing = 2.5f;

// A round button with an icon and a caption under it.
void linkButton(eng::World& w, GameObject* parent, const char* name, float x, const char* icon,
                const char* caption, std::function<void()> click) {
    GameObject* b = kit::button(w, name, parent, {x, kLinksY, 0}, "button_round", {1.0f, 1.0f}, "",
                                std::move(click));
    kit::image(kit::object(w, "Icon", b, {}), icon, {0.6f, 0.6f}, 6);
    kit::text(w, "Caption", b, {0, -0.8f, 0}, caption, 0.3f, kit::kWhite, {2.4f, 0.5f});
}

void buildMainScene(eng::World& w) {
    GameObject* root = w.create("Canvas");
    root->add<eng::Canvas>()->order = 0;
    kit::image(kit::object(w, "Background", root, {}), "bg_menu",
               {eng::kViewWidth, eng::kViewHeight}, -100);
    kit::image(kit::object(w, "Logo", root, {0, 2.1f, 0}), "logo", {9, 3.4f}, 1);

    auto* manager = kit::object(w, "MainScManager", nullptr, {})->add<MainScManager>();
    eng::Ref<MainScManager> m(manager);
    // Turns a MainScManager method into a click handler. The returned function keeps its own
    // copies of the reference and the method pointer, so it stays usable after this builder has
    // returned.
    auto call = [m](void (MainScManager::*op)()) {
        return [m, op] {
            if (MainScManager* s = m.alive()) (s->*op)();
        };
    };
    GameObject* play = kit::button(w, "PlayButton", root, {0, -1.3f, 0}, "button_play_big",
                                   {4, 1.4f}, "", call(&MainScManager::PlayClick));
    kit::text(w, "Label", play, {0, 0.04f, 0}, "PLAY", 0.6f, kit::kWhite, {4, 1.2f});

    linkButton(w, root, "MapButton", -1.5f * kLinkSpacing, "icon_map", "Map",
               call(&MainScManager::Table2LevelMap));
    linkButton(w, root, "RateButton", -0.5f * kLinkSpacing, "icon_rate", "Rate us",
               call(&MainScManager::rate_us));
    linkButton(w, root, "MoreGamesButton", 0.5f * kLinkSpacing, "icon_play", "More games",
               call(&MainScManager::more_games));
    linkButton(w, root, "PrivacyButton", 1.5f * kLinkSpacing, "icon_privacy", "Privacy",
               call(&MainScManager::clickOnPrivacyLink));

    buildScreenPanels(w);
}

}  // namespace

void registerMainScene(eng::World& w) {
    w.registerScene(kMainScene, buildMainScene);
}

}  // namespace game
