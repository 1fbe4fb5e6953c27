#include "scenes/UpgradeScreen.h"

#include <algorithm>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/ListWindow.h"
#include "engine/ScrollBar.h"
#include "engine/ScrollView.h"
#include "engine/Widgets.h"
#include "scenes/SceneKit.h"
#include "scenes/VideoOffer.h"
#include "screens/UpdateUIManager.h"
#include "upgrades/BbreadUpgrade.h"
#include "upgrades/HbreadUpgrade.h"
#include "upgrades/RewardedAdsVeltorNew.h"
#include "upgrades/TableUpgrade.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeRow.h"
#include "upgrades/UpgradeRowClasses.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Over the level select and its currency bar, under the reward panels and the settings.
constexpr int kCanvasOrder = 10;
// The board stands under the currency bar, which stays in sight so the prices can be weighed.
constexpr Vec3 kBoardAt{0, -0.6f, 0};
constexpr Vec2 kBoardSize{14, 9};
constexpr float kCloseY = 4.1f;
constexpr float kTabY = 3.6f;
constexpr float kTabX = 1.9f;
constexpr Vec2 kTabSize{3.4f, 0.9f};
// Board-local: four rows fit the list's window at a time; a wheel notch moves one row.
constexpr Vec2 kRowSize{12.4f, 1.6f};
constexpr float kRowPitch = 1.7f;
constexpr int kRowsInView = 4;
constexpr float kListTop = 2.78f;
constexpr float kListWidth = 12.88f;
constexpr float kListHeight = kRowPitch * kRowsInView;
constexpr float kFiguresY = -0.36f;
constexpr float kFigureFont = 0.25f;
constexpr Vec2 kIconSize{0.45f, 0.45f};
// Where the picture well, and on the locked card the padlock, are drawn.
constexpr Vec3 kWellAt{-5.38f, 0.04f, 0};
constexpr Vec3 kPadlockAt{-4.13f, 0.08f, 0};
constexpr float kFirstPipX = 1.3f;

// Until the art exists, the row cards and the badge stand out from the board in their own tints.
constexpr eng::Color kRowStandIn{0.99f, 0.94f, 0.84f, 1};
constexpr eng::Color kLockedStandIn{0.74f, 0.72f, 0.7f, 1};
constexpr eng::Color kBadgeStandIn{0.93f, 0.68f, 0.16f, 1};

eng::Image* standIn(eng::Image* im, eng::Color tint) {
    if (im->sprite.empty()) im->color = tint;
    return im;
}

template <class T>
std::function<void()> call(T* target, void (T::*op)()) {
    return [ref = eng::Ref<T>(target), op] {
        if (T* t = ref.alive()) (t->*op)();
    };
}

// The operation plays the screen's click, so the button's own stays silent.
GameObject* silentButton(eng::World& w, const std::string& name, GameObject* parent, Vec3 at,
                         const char* picture, Vec2 size, const std::string& label,
                         std::function<void()> onClick) {
    GameObject* b = kit::button(w, name, parent, at, picture, size, label, std::move(onClick));
    b->get<eng::AudioSource>()->clip.clear();
    return b;
}

GameObject* closeButton(eng::World& w, GameObject* parent, Vec3 at, std::function<void()> fn) {
    GameObject* b =
        silentButton(w, "CloseButton", parent, at, "button_round", {0.85f, 0.85f}, "", fn);
    kit::image(kit::object(w, "Icon", b, {}), "icon_close", {0.5f, 0.5f}, 6);
    return b;
}

eng::Text* leftText(eng::World& w, const std::string& name, GameObject* parent, float left, float y,
                    float width, const std::string& content, float font) {
    eng::Text* t = kit::text(w, name, parent, {left + width / 2, y, 0}, content, font, kit::kInk,
                             {width, font * 1.6f});
    t->align = eng::TextAlign::Left;
    return t;
}

// A figure read after its icon: the text's object is the figure, the icon its child, so both
// show and hide together.
eng::Text* figure(eng::World& w, const std::string& name, GameObject* row, float left, float y,
                  float width, const char* icon) {
    eng::Text* t = leftText(w, name, row, left + 0.5f, y, width, "0", kFigureFont);
    kit::image(kit::object(w, "Icon", t->gameObject(), {-width / 2 - 0.3f, 0, 0}), icon, kIconSize,
               4);
    return t;
}

// Children by position, as the row binds them: 0 picture, 1 title, 2 experience box with its
// figure as child 0, 3 quantity, 4 advantage, 5 coin price, 6 gem price, 7 upgrade button,
// 8 lock box (the locked card: the title again, its message as child 1, a padlock); then the
// fully-upgraded badge.
TableUpgrade* buildRow(eng::World& w, GameObject* content, const UpgradeRow& r, int index,
                       UpgradeManager* manager) {
    const float y = kListHeight / 2 - kRowPitch / 2 - kRowPitch * static_cast<float>(index);
    GameObject* row = kit::object(w, r.className, content, {0, y, 0});
    standIn(kit::image(row, "upgrade_row", kRowSize, 1), kRowStandIn);
    TableUpgrade* u = addUpgradeRow(row, r.className);

    kit::image(kit::object(w, "Picture", row, kWellAt), r.picture, {1.15f, 1.15f}, 3);
    leftText(w, "Title", row, -4.45f, 0.34f, 6.8f, r.title, 0.34f);
    GameObject* xp = kit::object(w, "Xp", row, {-4.2f, kFiguresY, 0});
    leftText(w, "Figure", xp, 0.3f, 0, 1.0f, " +0", kFigureFont);
    kit::image(kit::object(w, "Icon", xp, {}), "xp_star", kIconSize, 4);
    const bool ingredient = r.priceKey != nullptr;
    figure(w, "Quantity", row, -3.0f, kFiguresY, 2.2f, "icon_quantity");
    // An ingredient gains no units: its price change takes the units' place.
    figure(w, "Advantage", row, ingredient ? -3.0f : -0.2f, kFiguresY, 2.55f,
           ingredient ? "icon_price" : "icon_speed");
    figure(w, "CoinPrice", row, 2.45f, 0.3f, 0.85f, "coin")->fontSize = 0.3f;
    figure(w, "GemPrice", row, 2.45f, -0.3f, 0.85f, "gem")->fontSize = 0.3f;
    u->updateBtSps = {"button_grey", "button_green"};
    silentButton(w, "UpgradeButton", row, {5.05f, 0, 0}, "button_green", {2.1f, 0.9f}, "Upgrade",
                 call<Upgrade>(u, &Upgrade::clickUpgradeButton))
        ->child(0)
        ->get<eng::Text>()
        ->fontSize = 0.3f;
    GameObject* lock = kit::object(w, "Lock", row, {});
    eng::Image* card = standIn(kit::image(lock, "upgrade_row_locked", kRowSize, 2), kLockedStandIn);
    // Drawn over the row's own title, so the locked card carries the name again, right of the
    // padlock.
    leftText(w, "Title", lock, -3.45f, 0.34f, 6.0f, r.title, 0.34f);
    kit::text(w, "Message", lock, {0.9f, -0.3f, 0}, "", 0.32f, kit::kInk, {6.5f, 0.55f});
    if (card->sprite.empty())  // the card's art draws its own padlock
        kit::image(kit::object(w, "Padlock", lock, kPadlockAt), "icon_lock", {0.8f, 0.8f}, 3);
    GameObject* badge = kit::object(w, "MaxBadge", row, {4.95f, 0, 0});
    standIn(kit::image(badge, "badge_max", {2.2f, 0.8f}, 4), kBadgeStandIn);
    kit::text(w, "Label", badge, {0, 0.04f, 0}, "MAX LEVEL", 0.26f, kit::kWhite, {1.7f, 0.5f});

    // The row's level, one pip per upgrade, at the end of the title's line.
    for (int step = 0; step < 2; ++step)
        u->stepPips.emplace_back(kit::image(kit::object(w, "Step" + std::to_string(step + 1), row,
                                                        {kFirstPipX + 0.36f * step, 0.34f, 0}),
                                            "pip_off", {0.3f, 0.3f}, 4));
    u->pipSps = {"pip_off", "pip_on"};

    u->upgradeManager = manager;
    u->upgradeItemName = r.title;
    u->maxBadge = badge;
    u->UpgardeSps = upgradeLooks(r.picture, r.looks);
    u->UpgardeSentSps = upgradeLooks(r.orderPicture);
    if (auto* bun = dynamic_cast<BbreadUpgrade*>(u))
        bun->BbreadFrontSPs = upgradeLooks(r.backPicture);
    if (auto* bun = dynamic_cast<HbreadUpgrade*>(u))
        bun->HbreadFrontSPs = upgradeLooks(r.backPicture);
    u->SceneFigures();
    return u;
}

// The list's right edge shows that it holds more rows than its window, and where it stands.
void scrollBar(eng::World& w, GameObject* list) {
    constexpr float kBarX = kListWidth / 2 - 0.12f;
    constexpr float kBarWidth = 0.14f;
    GameObject* bar = kit::object(w, "ScrollBar", list, {kBarX, 0, 0});
    auto* track = bar->add<eng::Image>();
    track->size = {kBarWidth, kListHeight};
    track->color = {kit::kInk.r, kit::kInk.g, kit::kInk.b, 0.15f};
    track->sortingOrder = 2;
    GameObject* thumb = kit::object(w, "Thumb", bar, {});
    auto* knob = thumb->add<eng::Image>();
    knob->size = {kBarWidth, kListHeight};
    knob->color = {kit::kInk.r, kit::kInk.g, kit::kInk.b, 0.6f};
    knob->sortingOrder = 3;
    auto* s = bar->add<eng::ScrollBar>();
    s->scroll = list->get<eng::ScrollView>();
    s->thumb = thumb;
    s->length = kListHeight;
    s->viewLength = kListHeight;
}

// One tab's page: a vertical list whose area takes the drags on its background.
GameObject* page(eng::World& w, const char* name, GameObject* board) {
    GameObject* list = kit::object(w, name, board, {0, kListTop - kListHeight / 2, 0});
    list->add<eng::BoxCollider>()->size = {kListWidth, kListHeight};
    auto* scroll = list->add<eng::ScrollView>();
    scroll->horizontal = false;
    scroll->wheelStep = kRowPitch;
    scroll->snap = kRowPitch;
    scroll->content = kit::object(w, "Content", list, {});
    list->add<eng::ListWindow>()->itemSize = kRowSize;
    scrollBar(w, list);
    return list;
}

void fillPage(eng::World& w, GameObject* list, UpgradeTab tab, int restaurant,
              UpgradeManager* manager, std::vector<eng::Ref<Upgrade>>& rows) {
    auto* scroll = list->get<eng::ScrollView>();
    GameObject* content = scroll->content.get();
    int n = 0;
    for (const UpgradeRow& r : upgradeRows()) {
        if (r.restaurant != restaurant || r.tab != tab) continue;
        rows.emplace_back(buildRow(w, content, r, n++, manager));
    }
    scroll->minPosition = 0;
    scroll->maxPosition = std::max(0.0f, kRowPitch * static_cast<float>(n) - kListHeight);
}

GameObject* tab(eng::World& w, const char* name, GameObject* board, float x, const char* label,
                std::function<void()> fn) {
    return silentButton(w, name, board, {x, kTabY, 0}, "tab_unclicked", kTabSize, label,
                        std::move(fn));
}

// The screen behind is dimmed evenly and takes no touch; the currency bar is drawn over the
// shade while the screen shows, so the prices can be weighed against the balance.
void shade(eng::World& w, GameObject* panel, UpdateUIManager* ui) {
    kit::cover(kit::object(w, "Cover", panel, {}));
    if (auto* bar = ui->gameObject()->get<eng::Canvas>()) {
        auto* lift = panel->add<eng::CanvasLift>();
        lift->canvas = bar;
        lift->order = kCanvasOrder + 1;
    }
}

GameObject* offerPanel(eng::World& w, GameObject* root, UpgradeManager* manager) {
    GameObject* offer = kit::object(w, "OfferPanel", root, {});
    kit::cover(offer);
    GameObject* board = kit::object(w, "Board", offer, {});
    kit::image(board, "panel_offer", {8, 6}, 1);
    manager->shopTitle = kit::text(w, "Title", board, {0, 2.45f, 0}, "Need more coins?", 0.42f,
                                   kit::kWhite, {6, 0.7f});
    // Under the emblem at the top of the content box; the watch button on its bottom edge.
    manager->shopMessage = kit::text(
        w, "Message", board, {0, -0.95f, 0},
        "Watch a video to earn " + std::to_string(RewardedAdsVeltorNew::kRewardCoins) + " coins.",
        0.3f, kit::kInk, {6.4f, 0.5f});
    manager->videoOffer = kit::object(w, "VideoOffer", board, {0, -2.15f, 0});
    buildVideoOffer(w, manager->videoOffer.get(), manager);
    eng::Text* hint = kit::text(w, "GemsHint", board, {0, -1.75f, 0},
                                "Level-ups and goals pay gems.", 0.3f, kit::kInk, {6.4f, 0.45f});
    hint->gameObject()->setActive(false);
    manager->gemsHint = hint->gameObject();
    closeButton(w, board, {3.55f, 2.55f, 0}, call(manager, &UpgradeManager::CloseShop));
    kit::backAnswers(offer, call(manager, &UpgradeManager::CloseShop));
    offer->setActive(false);
    return offer;
}

}  // namespace

UpgradeManager* buildUpgradeScreen(eng::World& w, UpdateUIManager* ui, int restaurant) {
    GameObject* root = w.create("UpgradeScreen");
    root->add<eng::Canvas>()->order = kCanvasOrder;
    auto* manager = root->add<UpgradeManager>();
    manager->updateUIManager = ui;

    GameObject* panel = kit::object(w, "UpgradesPannel", root, {});
    shade(w, panel, ui);
    GameObject* board = kit::object(w, "Board", panel, kBoardAt);
    kit::image(board, "panel_upgrades", kBoardSize, 0);
    // The tabs on the header ribbon name the pages; the board needs no title of its own.
    closeButton(w, board, {6.5f, kCloseY, 0}, call(ui, &UpdateUIManager::CloseUpgrades));

    ui->clicked = "tab_clicked";
    ui->unclicked = "tab_unclicked";
    ui->kitchenBt =
        tab(w, "KitchenTab", board, -kTabX, "Kitchen", call(ui, &UpdateUIManager::KitchenClick));
    ui->ingredientBt = tab(w, "IngredientTab", board, kTabX, "Ingredients",
                           call(ui, &UpdateUIManager::IngredientClick));
    GameObject* kitchen = page(w, "KitchenPage", board);
    GameObject* ingredients = page(w, "IngredientPage", board);
    fillPage(w, kitchen, UpgradeTab::Kitchen, restaurant, manager, manager->upgradesKitchen);
    fillPage(w, ingredients, UpgradeTab::Ingredients, restaurant, manager,
             manager->upgradesIngredients);
    ui->kitchenPannel = kitchen;
    ui->ingredientPannel = ingredients;
    ui->showTab(true);

    ui->UpgradesPannel = panel;
    kit::backAnswers(panel, call(ui, &UpdateUIManager::CloseUpgrades));
    panel->setActive(false);
    manager->shopPannel = offerPanel(w, root, manager);
    return manager;
}

}  // namespace game
