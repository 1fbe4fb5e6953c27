#include "scenes/LevelSelectScenes.h"

#include <algorithm>
#include <string>

#include "catalogue/Restaurants.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/ScrollView.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "scenes/AchievementsPanel.h"
#include "scenes/CurrencyBar.h"
#include "scenes/SceneKit.h"
#include "scenes/ScreenPanels.h"
#include "scenes/UpgradeScreen.h"
#include "screens/T1LevelManager.h"
#include "screens/T2LevelManager.h"
#include "screens/UpdateUIManager.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr int kLevelCount = catalogue::kLevelsPerRestaurant;
constexpr Vec2 kButtonSize{1.5f, 1.5f};
constexpr float kButtonSpacing = 2.0f;
constexpr float kFirstButtonX = -5.6f;
constexpr float kButtonY = 0.25f;
constexpr float kStarsY = -0.98f;
constexpr Vec2 kStarsSize{1.3f, 0.45f};
// Left of the stars, short of the gap to the next button.
constexpr float kRelaxedBadgeSize = 0.4f;
constexpr float kRelaxedBadgeX = -(kStarsSize.x + kRelaxedBadgeSize) / 2 + 0.08f;
constexpr Vec2 kBoardSize{3.2f, 2.2f};
constexpr float kBoardGap = 2.6f;  // from the last button's middle to the board's
// The row's band on screen: the list's touch area for drags on its background.
constexpr Vec2 kListArea{15, 3.4f};
constexpr float kHalfView = 7.5f;
constexpr float kEdgeMargin = 0.4f;
// The highest unlocked level stands as the third button from the left, so the two before it
// show too.
constexpr int kLevelsBeforeHighest = 2;

using catalogue::Restaurant;
constexpr eng::Color kCream{1, 0.93f, 0.8f, 1};

eng::Color wallInk(const Restaurant& where) {
    return where.wallInk == catalogue::WallInk::Dark ? kit::kInk : kCream;
}

float buttonX(int i) {
    return kFirstButtonX + kButtonSpacing * static_cast<float>(i);
}

// Local positions of the content: from the start of the row to its end (the board's right edge
// at the right edge of the view).
float minScroll() {
    float end = buttonX(kLevelCount - 1) + kBoardGap + kBoardSize.x / 2 + kEdgeMargin;
    return -(end - kHalfView);
}

std::vector<float> scrollPoses() {
    std::vector<float> poses;
    for (int level = 1; level <= kLevelCount; ++level) {
        float p = -kButtonSpacing * static_cast<float>(level - 1 - kLevelsBeforeHighest);
        poses.push_back(std::clamp(p, minScroll(), 0.0f));
    }
    return poses;
}

// Children by position: 0 number, 1 star holder with the star fill and the relaxed badge as its
// children, 2 lock. The
// click sound comes from the level hand-over itself, so the button has none of its own.
GameObject* levelButton(eng::World& w, GameObject* row, int level, UpdateUIManager* ui) {
    GameObject* b =
        kit::object(w, "Level" + std::to_string(level), row, {buttonX(level - 1), kButtonY, 0});
    kit::image(b, "level_button", kButtonSize, 5);
    b->add<eng::BoxCollider>()->size = kButtonSize;
    eng::Ref<UpdateUIManager> r(ui);
    b->add<eng::Button>()->onClick = [r, level] {
        if (UpdateUIManager* u = r.alive()) u->LevelClick(level);
    };
    kit::text(w, "Number", b, {0, 0.08f, 0}, std::to_string(level), 0.55f, kit::kWhite,
              {1.3f, 0.8f});
    GameObject* stars = kit::object(w, "Stars", b, {0, kStarsY, 0});
    kit::image(stars, "level_stars_back", kStarsSize, 6);
    eng::Image* fill =
        kit::image(kit::object(w, "Fill", stars, {}), "level_stars_fill", kStarsSize, 7);
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;  // a level without stars shows none
    GameObject* relaxed = kit::object(w, "Relaxed", stars, {kRelaxedBadgeX, 0, 0});
    kit::image(relaxed, "badge_relaxed", {kRelaxedBadgeSize, kRelaxedBadgeSize}, 8);
    relaxed->setActive(false);
    kit::image(kit::object(w, "Lock", b, {0.5f, 0.5f, 0}), "icon_lock", {0.6f, 0.6f}, 8);
    return b;
}

GameObject* roundButton(eng::World& w, GameObject* parent, const char* name, Vec3 at, float size,
                        const char* icon, std::function<void()> click) {
    GameObject* b =
        kit::button(w, name, parent, at, "button_round", {size, size}, "", std::move(click));
    kit::image(kit::object(w, "Icon", b, {}), icon, {size * 0.72f, size * 0.72f}, 6);
    return b;
}

// Under the row: the stars earned so far and a big button for the level to play next, so the
// way on is one tap even when that level's button is scrolled out of view.
void buildQuickPlay(eng::World& w, GameObject* screen, const Restaurant& where,
                    UpdateUIManager* ui) {
    const int next = std::clamp(catalogue::highestUnlocked(where), 1, kLevelCount);
    int stars = 0;
    for (int level = 1; level <= kLevelCount; ++level)
        stars += std::clamp(catalogue::rating(where, level), 0, 3);

    eng::Ref<UpdateUIManager> r(ui);
    GameObject* play = kit::button(w, "PlayNextButton", screen, {0, -3.2f, 0}, "button_play_big",
                                   {4, 1.4f}, "", [r, next] {
                                       if (UpdateUIManager* u = r.alive()) u->LevelClick(next);
                                   });
    kit::text(w, "Label", play, {0, 0.04f, 0}, "Play level " + std::to_string(next), 0.45f,
              kit::kWhite, {3.8f, 1.0f});
    // The level button's own click is LevelClick's; this one would sound twice.
    play->get<eng::AudioSource>()->clip.clear();

    GameObject* total = kit::object(w, "StarTotal", screen, {-5.3f, -3.2f, 0});
    kit::image(total, "currency_pill", {2.6f, 0.7f}, 4);
    kit::image(kit::object(w, "Star", total, {-1.0f, 0, 0}), "star_on", {0.6f, 0.6f}, 6);
    kit::text(w, "Stars", total, {0.25f, 0.02f, 0},
              std::to_string(stars) + " / " + std::to_string(3 * kLevelCount), 0.32f, kit::kWhite,
              {1.9f, 0.5f});
}

void buildLevelSelect(eng::World& w, const Restaurant& where, LevelSelectManager* manager) {
    GameObject* click = w.create("Click");
    click->add<eng::AudioSource>()->clip = "click";

    kit::sprite(w.create("Background"), where.levelSelectBackground, {15, 10}, "Default", 0);

    UpdateUIManager* ui =
        buildCurrencyDisplay(w, where.index, where.kitchenSceneNumber, wallInk(where));
    buildAchievementsPanel(w, ui);

    GameObject* screen = w.create("LevelSelect");
    screen->add<eng::Canvas>()->order = 0;
    kit::text(w, "Title", screen, {0, 2.75f, 0}, where.title, 0.65f, wallInk(where), {6, 0.9f});

    GameObject* list = kit::object(w, "LevelList", screen, {});
    list->add<eng::BoxCollider>()->size = kListArea;
    auto* scroll = list->add<eng::ScrollView>();
    GameObject* content = kit::object(w, "Content", list, {});
    scroll->content = content;
    scroll->horizontal = true;
    scroll->minPosition = minScroll();
    scroll->maxPosition = 0;

    GameObject* row = kit::object(w, "LevelButtons", content, {});
    for (int level = 1; level <= kLevelCount; ++level) levelButton(w, row, level, ui);
    GameObject* board = kit::object(w, "CommingSoonBoard", content,
                                    {buttonX(kLevelCount - 1) + kBoardGap, kButtonY - 0.2f, 0});
    kit::image(board, "board_coming_soon", kBoardSize, 5);
    kit::text(w, "Text", board, {0, 0.1f, 0}, "More levels\ncoming soon!", 0.34f, kit::kWhite,
              {2.6f, 1.2f});

    eng::Ref<UpdateUIManager> r(ui);
    roundButton(w, screen, "HomeButton", {-6.8f, 4.4f, 0}, 0.9f, "icon_home", [r] {
        if (UpdateUIManager* u = r.alive()) u->HomeClick();
    });
    GameObject* upgrades =
        roundButton(w, screen, "UpgradesButton", {6.2f, -3.4f, 0}, 1.2f, "icon_upgrade", [r] {
            if (UpdateUIManager* u = r.alive()) u->OpenUpgrades();
        });
    kit::text(w, "Label", upgrades, {0, -0.9f, 0}, "Upgrades", 0.3f, wallInk(where), {2, 0.45f});

    manager->LevelBtsParent = row;
    manager->CommingSoonBoard = board;
    manager->T1ScrollPoses = scrollPoses();
    manager->HighlightSp = "level_button_current";
    manager->T1ScrollingObj = content;
    manager->OpenSp = "level_button";
    manager->LockedSp = "level_button_locked";
    if (where.upgradesAfter > 0) {
        // The first restaurant's upgrade screen opens once the hot dog levels are reached.
        manager->upgradesBt = upgrades;
        upgrades->get<eng::Button>()->interactable = false;
        upgrades->get<eng::Image>()->color.a = 0.5f;
    }

    buildQuickPlay(w, screen, where, ui);
    buildUpgradeScreen(w, ui, where.index);

    // Music, settings and the back-key pop-ups of the screens around the kitchens.
    buildScreenPanels(w);
}

template <class Manager>
void registerOne(eng::World& w, int tableNumber) {
    const Restaurant& where = *catalogue::restaurantByTable(tableNumber);
    w.registerScene(where.levelSelectScene, [&where](eng::World& world) {
        // Created first: its opening pass runs before any other object of the scene wakes.
        auto* manager = world.create("LevelManager")->add<Manager>();
        buildLevelSelect(world, where, manager);
    });
}

}  // namespace

void registerLevelSelectScenes(eng::World& w) {
    registerOne<T1LevelManager>(w, 1);
    registerOne<T2LevelManager>(w, 2);
}

}  // namespace game
