/*
 * Builds the world map scene: two restaurant buttons, a home button, the hidden unlock panel, the
 * currency display and the spin wheel. One WorldMapScript takes the clicks on the restaurants, the
 * home button and the panel, so it is created before any of them and reaches them as a guarded
 * reference. The builder then hands the script the objects and picture pairs it works on, each
 * pair with the closed or unmet look first.
 */
#include <algorithm>

#include "catalogue/SceneNames.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "scenes/CurrencyBar.h"
#include "scenes/MenuScenes.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenPanels.h"
#include "scenes/SpinWheelPanel.h"
#include "screens/UpdateUIManager.h"
#include "screens/WorldMapScript.h"

namespace game {
namespace {

using eng::GameObject;

constexpr eng::Vec2 kRestaurantSize{4.2f, 3.4f};
constexpr eng::Vec2 kTagSize{3.0f, 0.8f};  // a little over the picture's size, for the name
constexpr float kRestaurantY = -0.3f;
// With touch areas 4.3 wide, centres at -3.5 and 3.5 leave a gap from x -1.35 to 1.35. Centres
// less than 2.15 from the middle would make the two areas overlap.
constexpr float kFirstX = -3.5f;
constexpr float kSecondX = 3.5f;
constexpr eng::Color kPanelInk = kit::kInk;

using Op = void (WorldMapScript::*)();
// Binds a script method to a button without keeping the script alive: the reference is checked at
// each click, and a click after the script is gone does nothing.
std::function<void()> call(eng::Ref<WorldMapScript> map, Op op) {
    return [map, op] {
        if (WorldMapScript* m = map.alive()) (m->*op)();
    };
}

GameObject* restaurant(eng::World& w, GameObject* parent, const char* name, float x,
                       const char* picture, const char* tagPicture, const char* title,
                       std::function<void()> click) {
    // The label stays empty because a labelled button holds its text as child 0, which would push
    // the badge and the tag out of the positions they are read by.
    GameObject* b = kit::button(w, name, parent, {x, kRestaurantY, 0}, picture, kRestaurantSize, "",
                                std::move(click));
    // Children by position: 0 the padlock badge, 1 the tag.
    constexpr eng::Vec3 kBadgeAt{1.55f, 1.25f, 0};
    constexpr eng::Vec2 kBadgeSize{1.2f, 1.2f};
    constexpr float kTagY = -2.05f;
    GameObject* badge = kit::object(w, "LockBadge", b, kBadgeAt);
    kit::image(badge, "world_lock_xp", kBadgeSize, 7);
    GameObject* tag = kit::object(w, "Tag", b, {0, kTagY, 0});
    kit::image(tag, tagPicture, kTagSize, 6);
    // The picture, its badge and its name tag are one button: the touch area spans all three.
    const float top = kBadgeAt.y + kBadgeSize.y / 2, bottom = kTagY - kTagSize.y / 2;
    // The badge sticks out past the picture's edge: 1.55 + 0.6 = 2.15 against 4.2 / 2 = 2.1, so
    // the larger of the two sets the half width.
    const float halfWidth = std::max(kRestaurantSize.x / 2, kBadgeAt.x + kBadgeSize.x / 2);
    auto* area = b->get<eng::BoxCollider>();
    // Top is 1.25 + 0.6 = 1.85 and bottom is -2.05 - 0.4 = -2.45, which gives an area of 4.3 by
    // 4.3. It hangs lower than the picture, so its centre moves down by 0.3.
    area->size = {2 * halfWidth, top - bottom};
    area->offset = {0, (top + bottom) / 2};
    kit::text(w, "Title", tag, {0, 0.02f, 0}, title, 0.3f, kit::kWhite, kTagSize);
    return b;
}

// Returns the covering layer, not the box, so that switching it shows or hides the cover and the
// panel together. The reference is used unchecked here, so the script must be alive during the
// build.
GameObject* unlockPanel(eng::World& w, GameObject* parent, eng::Ref<WorldMapScript> map) {
    GameObject* layer = kit::object(w, "T2LockPannel", parent, {});
    kit::cover(layer);

    // Read by position: 0 the level notice, 1 the requirement picture.
    GameObject* box = kit::object(w, "Panel", layer, {0, 0, 0});
    kit::image(box, "panel_unlock", {8, 6}, 1);
    kit::text(w, "LevelNotice", box, {0, -0.55f, 0}, "Reach experience level 5 to unlock", 0.3f,
              kit::kPenaltyRed, {6.6f, 0.5f});
    kit::image(kit::object(w, "Requirement", box, {-2.2f, 0.65f, 0}), "req_level_locked",
               {1.4f, 1.4f}, 3);
    kit::text(w, "Title", box, {0, 2.45f, 0}, "Unlock the Steakhouse", 0.38f, kit::kWhite,
              {6.4f, 0.6f});
    // Has the same name as the picture above; position tells them apart, so new children of the
    // box belong after the first two.
    kit::text(w, "Requirement", box, {0.7f, 1.0f, 0}, "Experience level 5", 0.32f, kPanelInk,
              {4, 0.5f});
    GameObject* price = kit::object(w, "Price", box, {0.7f, 0.3f, 0});
    kit::image(kit::object(w, "Coin", price, {-1.5f, 0, 0}), "icon_coin", {0.55f, 0.55f}, 3);
    // Both amounts are literal text set at build time, not read from the script.
    kit::text(w, "Coins", price, {-0.45f, 0, 0}, "5000", 0.34f, kPanelInk, {1.6f, 0.5f});
    kit::image(kit::object(w, "Gem", price, {0.55f, 0, 0}), "gem", {0.55f, 0.55f}, 3);
    kit::text(w, "Gems", price, {1.35f, 0, 0}, "10", 0.34f, kPanelInk, {1.2f, 0.5f});
    // Pressed while something is missing, it says what, in the notice's place.
    eng::Text* missing =
        kit::text(w, "Missing", box, {0, -0.75f, 0}, "", 0.3f, kit::kPenaltyRed, {6.6f, 0.9f});
    // Hidden at first because its box, from y -1.2 to -0.3, covers that of the level notice, from
    // -0.8 to -0.3. With both showing, the texts would run into each other.
    missing->gameObject()->setActive(false);
    map.get()->missingText = missing;
    map.get()->unlockBt =
        kit::button(w, "UnlockButton", box, {0, -1.75f, 0}, "button_grey", {2.8f, 0.9f}, "Unlock",
                    call(map, &WorldMapScript::t2UnlockClick));
    // The first picture is the one the button was built with.
    map.get()->unlockBtSps = {"button_grey", "button_green"};
    GameObject* close = kit::button(w, "CloseButton", box, {3.55f, 2.55f, 0}, "button_round",
                                    {0.8f, 0.8f}, "", call(map, &WorldMapScript::closeT2Lock));
    kit::image(kit::object(w, "Icon", close, {}), "icon_close", {0.5f, 0.5f}, 6);
    // Going back runs the same operation as the close button, so both ways out end alike.
    kit::backAnswers(layer, call(map, &WorldMapScript::closeT2Lock));
    layer->setActive(false);
    return layer;
}

void buildWorldScene(eng::World& w) {
    GameObject* root = w.create("Canvas");
    root->add<eng::Canvas>()->order = 0;
    kit::image(kit::object(w, "Background", root, {}), "bg_world",
               {eng::kViewWidth, eng::kViewHeight}, -100);
    kit::text(w, "Heading", root, {0, 2.75f, 0}, "Choose a restaurant", 0.42f, kit::kWhite,
              {8, 0.7f});

    GameObject* mapObject = kit::object(w, "WorldMapScript", nullptr, {});
    auto* map = mapObject->add<WorldMapScript>();
    // The sound sits on the script's own object, outside the canvas.
    auto* fanfare = mapObject->add<eng::AudioSource>();
    fanfare->clip = "unlock";
    eng::Ref<WorldMapScript> ref(map);

    GameObject* buttons = kit::object(w, "TableButtons", root, {});
    // Built before the first restaurant although it stands to its right, so the children of
    // TableButtons have the same order as tableBts below. It starts with the closed pictures.
    GameObject* second =
        restaurant(w, buttons, "Table2Button", kSecondX, "world_t2_closed", "tag_closed",
                   "Steakhouse", call(ref, &WorldMapScript::PlayClickTable2));
    GameObject* first = restaurant(w, buttons, "Table1Button", kFirstX, "world_t1", "tag_open",
                                   "Food Truck", call(ref, &WorldMapScript::PlayClickTable1));
    first->child(0)->setActive(false);  // the first restaurant is always open

    GameObject* home = kit::button(w, "HomeButton", root, {-6.8f, 4.4f, 0}, "button_round",
                                   {0.9f, 0.9f}, "", call(ref, &WorldMapScript::WorldHomeClick));
    kit::image(kit::object(w, "Icon", home, {}), "icon_home", {0.55f, 0.55f}, 6);

    GameObject* panels = w.create("WorldPanels");
    // A canvas of its own with a higher order than the map's 0 puts the unlock panel over the
    // restaurant buttons.
    panels->add<eng::Canvas>()->order = 5;
    map->t2LockPannel = unlockPanel(w, panels, ref);
    map->t2BtSps = {"world_t2_closed", "world_t2_open"};
    map->t2BtLockSps = {"world_lock_xp", "world_lock_buy"};
    map->t2BtLockPSps = {"req_level_locked", "req_level_met"};
    map->t2BtLockTagsSps = {"tag_closed", "tag_open"};
    map->tableBts = {second, first};
    // The first restaurant's display: the world map shows coins, gems and experience only.
    map->updateUIManager = buildCurrencyDisplay(w, 0, 2);
    // Needs the manager that the currency display has just returned, so it cannot move above that
    // line.
    buildSpinWheel(w, root, map->updateUIManager.get());
    buildScreenPanels(w);
}

}  // namespace

// The builder is local to this source file, so this registration is how the rest of the program
// gets to it.
void registerWorldScene(eng::World& w) {
    w.registerScene(kWorldScene, buildWorldScene);
}

}  // namespace game
