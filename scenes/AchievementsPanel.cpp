#include "scenes/AchievementsPanel.h"

#include <string>

#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/ScrollView.h"
#include "engine/SmallView.h"
#include "engine/Widgets.h"
#include "rewards/Achievment.h"
#include "rewards/AchievmentAndMissionManager.h"
#include "rewards/EntryCatalogue.h"
#include "rewards/EntryList.h"
#include "rewards/GetCurrentTimeSpane.h"
#include "scenes/SceneKit.h"
#include "screens/UpdateUIManager.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Over the level select and its currency display, under the level-up reward and settings.
constexpr int kCanvasOrder = 10;
constexpr Vec3 kTrophyAt{5.1f, 4.4f, 0};
constexpr float kTrophySize = 0.9f;
constexpr Vec3 kBadgeAt{0.34f, 0.34f, 0};
constexpr Vec2 kBadgeSize{0.42f, 0.42f};
constexpr eng::Color kBadgeRed{0.9f, 0.2f, 0.16f, 1};
constexpr Vec3 kPanelAt{0, -0.3f, 0};
constexpr Vec2 kPanelSize{13, 8.6f};
constexpr float kTitleY = 3.72f;
constexpr float kTabsY = 2.78f;
constexpr float kTabX = 1.85f;
constexpr Vec2 kTabSize{3.4f, 0.9f};
constexpr Vec3 kCloseAt{6.05f, 3.72f, 0};
// The window the entries scroll in: the board's inset under the tabs.
constexpr Vec2 kWindowSize{12.4f, 6.2f};
constexpr float kWindowY = -0.92f;
constexpr Vec2 kRowSize{12, 1.5f};
constexpr float kRowPitch = 1.6f;
constexpr Vec2 kBarSize{3.2f, 0.36f};
constexpr float kTextLeft = -4.7f;  // left edge of the name, description and bar
// Three lines in a row: the name's descenders and the description's capitals keep apart.
constexpr float kNameY = 0.5f, kDescriptionY = -0.03f, kProgressY = -0.5f;
constexpr float kRewardIconX = 2.45f;
constexpr Vec2 kClaimSize{2.0f, 0.75f};
// The button covers 3.8 to 5.8, inside the row's right edge at 6.
constexpr float kClaimX = 4.8f;
constexpr eng::Color kDetailInk{0.54f, 0.35f, 0.23f, 1};
constexpr eng::Color kDoneGreen{0.25f, 0.68f, 0.17f, 1};

// Also used to name the page and tab objects, as in "AchievementsPage" and "MissionsTab".
const char* const kTabNames[] = {"Achievements", "Missions"};
const char* const kTabIcons[] = {"icon_trophy", "icon_mission"};

// Wraps a method as a click handler. It holds a Ref instead of the bare pointer, so a click after
// the target is gone does nothing.
template <class T>
std::function<void()> call(T* target, void (T::*op)()) {
    return [ref = eng::Ref<T>(target), op] {
        if (T* t = ref.alive()) (t->*op)();
    };
}

// The button shows the panel on that tab. Opening a tab plays the scene's click itself, so the
// button's own click stays silent.
void opensTab(GameObject* button, AchievmentAndMissionManager* manager, int tab) {
    button->get<eng::Button>()->onClick = [ref = eng::Ref<AchievmentAndMissionManager>(manager),
                                           tab] {
        if (auto* m = ref.alive()) m->clickOnEnableMode(tab);
    };
}

// On a phone the name and the progress figures grow, as far as the card's depth allows. The
// description keeps its size: the longest ones already fill the width up to the rewards.
constexpr float kSmallViewNameFont = 0.33f, kSmallViewStatusFont = 0.27f;

void onSmallView(GameObject* o, Vec2 size, float fontSize, float shiftY) {
    auto* small = o->add<eng::SmallViewSize>();
    small->size = size;
    small->fontSize = fontSize;
    small->shift = {0, shiftY, 0};
}

// A text whose left edge sits at `left`, in a box `width` wide; on a phone at
// `smallViewFontSize` when one is given, moved up by `smallViewShiftY`.
eng::Text* leftText(eng::World& w, const char* name, GameObject* parent, float left, float y,
                    const std::string& content, float fontSize, eng::Color color, float width,
                    float smallViewFontSize = 0, float smallViewShiftY = 0) {
    // A box not much deeper than the line: the rows of a goal stand close, so large text has
    // little room to grow there.
    constexpr float kBoxPerFont = 1.4f;
    eng::Text* t = kit::text(w, name, parent, {left + width / 2, y, 0}, content, fontSize, color,
                             {width, fontSize * kBoxPerFont});
    t->align = eng::TextAlign::Left;
    if (smallViewFontSize > 0)
        onSmallView(t->gameObject(), {width, smallViewFontSize * kBoxPerFont}, smallViewFontSize,
                    smallViewShiftY);
    return t;
}

GameObject* roundButton(eng::World& w, GameObject* parent, const char* name, Vec3 at, float size,
                        const char* icon, float iconShare, std::function<void()> click) {
    GameObject* b =
        kit::button(w, name, parent, at, "button_round", {size, size}, "", std::move(click));
    kit::image(kit::object(w, "Icon", b, {}), icon, {size * iconShare, size * iconShare}, 6);
    return b;
}

Achievment* buildEntry(eng::World& w, GameObject* content, const rewards::EntrySpec& spec,
                       AchievmentAndMissionManager* manager) {
    GameObject* row = kit::object(w, "Entry", content, {});
    eng::Image* card = kit::image(row, "achievement_row", kRowSize, 1);
    auto* entry = row->add<Achievment>();
    entry->achievmentAnMissionManager = manager;
    entry->card = card;
    const int tab = static_cast<int>(spec.tab);
    kit::image(kit::object(w, "Icon", row, {-5.3f, 0, 0}), kTabIcons[tab], {0.75f, 0.75f}, 2);
    entry->nameOfAcievmentOrMission = leftText(w, "Name", row, kTextLeft, kNameY, spec.name, 0.3f,
                                               kit::kInk, 6.6f, kSmallViewNameFont);
    entry->discription = leftText(w, "Description", row, kTextLeft, kDescriptionY, spec.description,
                                  0.24f, kDetailInk, 6.8f);

    GameObject* bar = kit::object(w, "Progress", row, {kTextLeft + kBarSize.x / 2, kProgressY, 0});
    kit::image(bar, "progress_back", kBarSize, 2);
    eng::Image* fill = kit::image(kit::object(w, "Fill", bar, {}), "progress_fill", kBarSize, 3);
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    if (fill->sprite.empty()) fill->color = kDoneGreen;
    entry->filler = fill;
    entry->statusText = leftText(w, "Status", row, kTextLeft + kBarSize.x + 0.2f, kProgressY, "0/0",
                                 0.24f, kit::kInk, 2.4f, kSmallViewStatusFont);

    kit::image(kit::object(w, "CoinIcon", row, {kRewardIconX, 0.27f, 0}), "coin", {0.42f, 0.42f},
               2);
    eng::Text* coins = leftText(w, "Coins", row, kRewardIconX + 0.35f, 0.27f,
                                std::to_string(spec.coins), 0.3f, kit::kInk, 1.6f);
    kit::image(kit::object(w, "GemIcon", row, {kRewardIconX, -0.28f, 0}), "gem", {0.42f, 0.42f}, 2);
    eng::Text* gems = leftText(w, "Gems", row, kRewardIconX + 0.35f, -0.28f,
                               std::to_string(spec.gems), 0.3f, kit::kInk, 1.6f);
    // Written here too: a claimed entry keeps these texts as they are, so one claimed in an
    // earlier run still shows what it paid.
    entry->gemsAndCoindReward = {gems, coins};

    GameObject* claim =
        kit::button(w, "ClaimButton", row, {kClaimX, 0, 0}, "button_green", kClaimSize, "Claim",
                    call(entry, &Achievment::clickOnClaimButton));
    claim->setActive(false);
    entry->claimButton = claim;
    GameObject* mark = kit::object(w, "ClaimedMark", row, {kClaimX, 0, 0});
    kit::image(kit::object(w, "Tick", mark, {-0.7f, 0, 0}), "tick", {0.45f, 0.45f}, 2);
    kit::text(w, "Text", mark, {0.2f, 0, 0}, "Claimed", 0.26f, kDoneGreen, {1.4f, 0.5f});
    mark->setActive(false);
    entry->claimedMark = mark;

    entry->nameAndDiscription = {spec.name, spec.description};
    entry->total = spec.target;
    entry->coinsReward = spec.coins;
    entry->gemsReward = spec.gems;
    entry->isuseLocalforcurrentStatus = spec.playTime;
    entry->countsSeconds = spec.playTime;
    if (spec.playTime) row->add<GetCurrentTimeSpane>();
    return entry;
}

// Builds an empty page. The names "List" and "Content" are looked up again when the rows are added
// and laid out, so they cannot be changed here alone.
GameObject* buildPage(eng::World& w, GameObject* panel, int tab) {
    GameObject* page = kit::object(w, std::string(kTabNames[tab]) + "Page", panel, {});
    GameObject* list = kit::object(w, "List", page, {0, kWindowY, 0});
    // The collider covers exactly the visible window, not the full length of the content.
    list->add<eng::BoxCollider>()->size = kWindowSize;
    auto* scroll = list->add<eng::ScrollView>();
    scroll->horizontal = false;
    scroll->wheelStep = kRowPitch;
    scroll->content = kit::object(w, "Content", list, {});
    auto* layout = list->add<EntryList>();
    layout->scroll = scroll;
    layout->rowPitch = kRowPitch;
    layout->rowHeight = kRowSize.y;
    return page;
}

void buildTab(eng::World& w, GameObject* panel, int tab, AchievmentAndMissionManager* manager) {
    const float x = tab == 0 ? -kTabX : kTabX;
    GameObject* bt = kit::button(w, std::string(kTabNames[tab]) + "Tab", panel, {x, kTabsY, 0},
                                 "tab_unclicked", kTabSize, kTabNames[tab], {});
    opensTab(bt, manager, tab);
    // The label (first child) moves right of the tab's icon.
    // Its box is what is left of the tab right of the icon, so large text stays clear of both.
    bt->child(0)->localPosition = {0.3f, 0.04f, 0};
    bt->child(0)->get<eng::Text>()->fontSize = 0.27f;
    bt->child(0)->get<eng::Text>()->size = {2.5f, kTabSize.y};
    kit::image(kit::object(w, "Icon", bt, {-1.3f, 0, 0}), kTabIcons[tab], {0.5f, 0.5f}, 6);
    manager->achievmentsAndMissionsBts.push_back(bt);
    manager->achievmentsAndMissionsImages.push_back(bt->get<eng::Image>());
}

// Said on a tab when the entries file gave it nothing to show.
void emptyNotice(eng::World& w, GameObject* page, const std::string& file) {
    eng::Text* t =
        kit::text(w, "Notice", page, {0, kWindowY, 0}, "No goals could be read from " + file + ".",
                  0.34f, kit::kInk, {10, 1.2f});
    // The message includes the file name and can outgrow one line of the 10 wide box.
    t->wrap = true;
}

}  // namespace

AchievmentAndMissionManager* buildAchievementsPanel(eng::World& w, UpdateUIManager* ui) {
    GameObject* root = w.create("Achievements");
    root->add<eng::Canvas>()->order = kCanvasOrder;
    auto* manager = root->add<AchievmentAndMissionManager>();
    manager->updateUIManager = ui;
    manager->whiteAndBlackSprites = {"tab_unclicked", "tab_clicked"};

    GameObject* trophy =
        roundButton(w, root, "TrophyButton", kTrophyAt, kTrophySize, "icon_trophy", 0.72f, {});
    opensTab(trophy, manager, 0);
    // A red dot with the number of goals ready to claim, on the button's upper right.
    GameObject* badge = kit::object(w, "Badge", trophy, kBadgeAt);
    kit::image(badge, "button_round", kBadgeSize, 7)->color = kBadgeRed;
    manager->readyCount =
        kit::text(w, "Count", badge, {0, 0.01f, 0}, "0", 0.22f, kit::kWhite, kBadgeSize);
    badge->setActive(false);
    manager->readyBadge = badge;

    // A blocking layer (screens/ModalLayer.h): the cover first, then the panel.
    GameObject* layer = kit::object(w, "AchievementsLayer", root, {});
    kit::cover(kit::object(w, "Cover", layer, {}));
    GameObject* panel = kit::object(w, "AchievementsPanel", layer, kPanelAt);
    kit::image(panel, "panel_achievements", kPanelSize, 1);
    manager->AceivementOpen = panel;

    // Pages first, so the title, tabs and close button draw over an entry leaving the window.
    const rewards::EntryCatalogue catalogue = rewards::loadEntryCatalogue();
    GameObject* pages[2] = {buildPage(w, panel, 0), buildPage(w, panel, 1)};
    int counts[2] = {0, 0};
    for (const rewards::EntrySpec& spec : catalogue.entries) {
        const int tab = static_cast<int>(spec.tab);
        GameObject* content = pages[tab]->childNamed("List")->childNamed("Content");
        manager->achivemnets.push_back(buildEntry(w, content, spec, manager));
        ++counts[tab];
    }
    const std::string file = std::string(rewards::kEntriesResource) + ".json";
    for (int tab = 0; tab < 2; ++tab) {
        if (counts[tab] == 0) emptyNotice(w, pages[tab], file);
        pages[tab]->childNamed("List")->get<EntryList>()->layout();
        manager->achievmentsAndMissions.push_back(pages[tab]);
        pages[tab]->setActive(tab == 0);
    }

    kit::text(w, "Title", panel, {0, kTitleY, 0}, "Goals", 0.46f, kit::kWhite, {5, 0.7f});
    buildTab(w, panel, 0, manager);
    buildTab(w, panel, 1, manager);
    roundButton(w, panel, "CloseButton", kCloseAt, 0.8f, "icon_close", 0.6f,
                call(manager, &AchievmentAndMissionManager::closeAcheivement));

    kit::backAnswers(panel, call(manager, &AchievmentAndMissionManager::closeAcheivement));
    panel->setActive(false);
    layer->setActive(false);
    return manager;
}

}  // namespace game
