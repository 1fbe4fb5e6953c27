#include "scenes/LevelPanels.h"

#include <string>

#include "engine/AudioSource.h"
#include "level/CountUp.h"
#include "level/LevelComplete.h"
#include "level/LevelMessage.h"
#include "level/OtherUI.h"
#include "level/PanelBackdrop.h"
#include "level/ResultStars.h"
#include "level/TableUIManager.h"
#include "scenes/SceneKit.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr Vec2 kResultPanelSize{8, 6};
constexpr Vec2 kMessagePanelSize{7, 4};
constexpr Vec2 kButtonSize{2.6f, 0.9f};
constexpr Vec2 kRoundButtonSize{1.0f, 1.0f};
// The complete panel grows from this scale to full size with a bounce when it opens.
constexpr float kResultStartScale = 0.3f;
// Rows of figures: the value right of the middle, its label to the left of it.
constexpr float kValueX = 1.4f;
constexpr float kLabelOffset = -2.8f;
constexpr float kTitleY = 2.62f;
constexpr float kButtonsY = -2.35f;
constexpr float kStarBarY = -1.3f;
// The shade laid over the kitchen and the HUD while a panel is up: the outline brown, see-through.
constexpr eng::Color kBackdrop{0.17f, 0.1f, 0.06f, 0.45f};
constexpr eng::Vec2 kBackdropSize{16, 11};  // a little more than the view
constexpr int kBackdropCanvasOrder = 5;     // above the HUD, below the panels

// Rows of figures come 0.55 apart, which leaves large text no room to grow: the boxes say so.
void figure(eng::World& w, GameObject* parent, const char* name, float y, const char* label) {
    eng::Text* value =
        kit::text(w, name, parent, {kValueX, y, 0}, "0", 0.38f, kit::kInk, {2.4f, 0.45f});
    kit::text(w, "Label", value->gameObject(), {kLabelOffset, 0, 0}, label, 0.3f, kit::kInk,
              {3, 0.4f});
}

// A panel's sound plays as the panel first shows, which is once per level.
void sting(GameObject* panel, const char* clip) {
    auto* sound = panel->add<eng::AudioSource>();
    sound->clip = clip;
    sound->playOnAwake = true;
}

GameObject* roundButton(eng::World& w, GameObject* parent, const char* name, float x,
                        const char* icon, std::function<void()> click) {
    GameObject* b = kit::button(w, name, parent, {x, kButtonsY, 0}, "button_round",
                                kRoundButtonSize, "", std::move(click));
    kit::image(kit::object(w, "Icon", b, {}), icon, {0.6f, 0.6f}, 6);
    return b;
}

// A result opens over the kitchen while the player may still be serving: its first moment takes
// no tap, and the back key goes to the level select, as the menu button does.
void resultPanel(GameObject* panel, eng::Ref<LevelComplete> result) {
    kit::holdOffTaps(panel);
    kit::backAnswers(panel, [result] {
        if (LevelComplete* c = result.alive()) c->Menu();
    });
}

void buildComplete(eng::World& w, GameObject* panels, LevelComplete* result) {
    GameObject* panel = kit::object(w, "LevelComplete", panels, {0, 0.2f, 0});
    kit::image(panel, "panel_complete", kResultPanelSize);
    panel->localScale = {kResultStartScale, kResultStartScale, 1};

    // The result reads these children by position: 0 tip, 1 coins without tip, 2 total,
    // 3 title, 4 customers served, 5 star bar with its fill as first child.
    // Rows and bar fill the inset box (its top edge at 1.44) down to the buttons.
    GameObject* pass = kit::object(w, "LevelPassObj", panel, {});
    figure(w, pass, "TipText", 0.5f, "Tips");
    figure(w, pass, "CoinsText", 1.05f, "Coins");
    figure(w, pass, "TotalText", -0.05f, "Total");
    kit::text(w, "Title", pass, {0, kTitleY, 0}, "Level Completed", 0.36f, kit::kWhite, {6, 0.6f});
    figure(w, pass, "CustomersText", -0.6f, "Customers");
    // The tips, coins and total add up while the panel grows in.
    auto* countUp = pass->add<CountUp>();
    for (size_t i = 0; i < 3; ++i) countUp->texts.emplace_back(pass->child(i)->get<eng::Text>());
    countUp->seconds = LevelComplete::kPanelGrowSeconds;
    GameObject* bar = kit::object(w, "StarBar", pass, {0, kStarBarY, 0});
    kit::image(bar, "star_bar", {5, 0.6f}, 1);
    eng::Image* fill = kit::image(kit::object(w, "Fill", bar, {}), "star_bar_fill", {5, 0.6f}, 2);
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;

    // Star marks over the bar at its thresholds, shown on every win.
    GameObject* parts = kit::object(w, "Stars", panel, {0, kStarBarY, 0});
    const float starX[] = {-1.0f, 0.75f, 2.5f};
    for (int i = 0; i < 3; ++i)
        kit::image(kit::object(w, "Star" + std::to_string(i + 1), parts, {starX[i], 0.05f, 0}),
                   "star_off", {0.7f, 0.7f}, 3);
    // Left of the bar: the level was won in relaxed mode.
    GameObject* badge = kit::object(w, "RelaxedBadge", panel, {-2.95f, kStarBarY, 0});
    kit::image(badge, "badge_relaxed", {0.55f, 0.55f}, 3);
    badge->setActive(false);
    result->relaxedBadge = badge;
    auto* stars = parts->add<ResultStars>();
    stars->starBarFill = fill;
    parts->add<eng::AudioSource>()->clip = "star";
    parts->setActive(false);
    // Between the ribbon and the inset box, inside the confetti.
    eng::Text* done = kit::text(w, "AllLevelsDone", panel, {0, 1.88f, 0},
                                "You have played every level!", 0.26f, kit::kInk, {6, 0.5f});
    done->gameObject()->setActive(false);

    eng::Ref<LevelComplete> r(result);
    kit::button(w, "NextButton", panel, {0.5f, kButtonsY, 0}, "button_green", kButtonSize, "Next",
                [r] {
                    if (LevelComplete* c = r.alive()) c->Next_Level();
                });
    roundButton(w, panel, "HomeButton", -3.1f, "icon_home", [r] {
        if (LevelComplete* c = r.alive()) c->Home();
    });
    roundButton(w, panel, "ReplayButton", -1.9f, "icon_replay", [r] {
        if (LevelComplete* c = r.alive()) c->ReplayLevel();
    });
    roundButton(w, panel, "MenuButton", 2.9f, "icon_menu", [r] {
        if (LevelComplete* c = r.alive()) c->Menu();
    });

    // A won level is the moment a player is most likely to rate the game.
    GameObject* rate = kit::button(w, "RateButton", panel, {3.05f, 1.75f, 0}, "button_round",
                                   {0.8f, 0.8f}, "", [r] {
                                       if (LevelComplete* c = r.alive()) c->rate_us();
                                   });
    kit::image(kit::object(w, "Icon", rate, {}), "icon_rate", {0.5f, 0.5f}, 6);

    sting(panel, "win");
    resultPanel(panel, r);
    result->levelComplete = panel;
    result->LevelPassObj = pass;
    result->levelcompleteParts = parts;
    result->allLevelsDoneObj = done->gameObject();
    panel->setActive(false);
}

void buildFailed(eng::World& w, GameObject* panels, LevelComplete* result) {
    GameObject* panel = kit::object(w, "LevelFail", panels, {0, 0.2f, 0});
    kit::image(panel, "panel_failed", kResultPanelSize);
    // Read by position: 0 title, 1 target, 2 coins earned, 3 customers served.
    GameObject* fail = kit::object(w, "LevelFailObj", panel, {});
    kit::text(w, "Title", fail, {0, kTitleY, 0}, "Level Failed", 0.36f, kit::kWhite, {6, 0.6f});
    // Three rows centred in the space the inset box leaves above the buttons.
    figure(w, fail, "TargetText", 0.75f, "Target");
    figure(w, fail, "EarnedText", 0.0f, "Earned");
    figure(w, fail, "CustomersText", -0.75f, "Customers");

    eng::Ref<LevelComplete> r(result);
    kit::button(w, "ReplayButton", panel, {0, kButtonsY, 0}, "button_orange", kButtonSize,
                "Try again", [r] {
                    if (LevelComplete* c = r.alive()) c->ReplayLevel();
                });
    roundButton(w, panel, "HomeButton", -2.3f, "icon_home", [r] {
        if (LevelComplete* c = r.alive()) c->Home();
    });
    roundButton(w, panel, "MenuButton", 2.3f, "icon_menu", [r] {
        if (LevelComplete* c = r.alive()) c->Menu();
    });
    sting(panel, "lose");
    resultPanel(panel, r);
    result->levelFail = panel;
    result->levelFailObj = fail;
    panel->setActive(false);
}

LevelMessage* buildMessage(eng::World& w, GameObject* panels, const RestaurantLook& look) {
    GameObject* holder = kit::object(w, "LevelMessage", panels, {});
    auto* message = holder->add<LevelMessage>();
    GameObject* panel = kit::object(w, "MessagePanel", holder, {0, 0.3f, 0});
    kit::image(panel, "panel_message", kMessagePanelSize);
    message->messageText =
        kit::text(w, "Text", panel, {0, 0.35f, 0}, "", 0.3f, kit::kInk, {6, 1.6f});
    eng::Ref<LevelMessage> r(message);
    kit::button(w, "BackButton", panel, {0, -1.1f, 0}, "button_green", kButtonSize, "Back", [r] {
        if (LevelMessage* m = r.alive()) m->Back();
    });
    kit::backAnswers(panel, [r] {
        if (LevelMessage* m = r.alive()) m->Back();
    });
    message->panel = panel;
    message->backScene = look.levelSelectSceneNumber;
    panel->setActive(false);
    return message;
}

}  // namespace

void buildLevelPanels(eng::World& w, const RestaurantLook& look, CounterParts& parts) {
    GameObject* panels = w.find("Panels");
    if (!panels) {
        panels = w.create("Panels");
        panels->add<eng::Canvas>()->order = 10;
    }
    auto* result = kit::object(w, "Result", panels, {})->add<LevelComplete>();
    result->tableUIManager = parts.hud;
    result->totalLevels = look.totalLevels;
    result->nextLevelScene = look.kitchenSceneNumber;
    result->replayScene = look.kitchenSceneNumber;
    result->menuScene = look.levelSelectSceneNumber;
    buildComplete(w, panels, result);
    buildFailed(w, panels, result);
    parts.result = result;
    parts.message = buildMessage(w, panels, look);
    if (parts.hud) parts.hud->levelComplete = result;

    GameObject* dim = w.create("Backdrop");
    dim->add<eng::Canvas>()->order = kBackdropCanvasOrder;
    auto* shade = dim->add<eng::Image>();
    shade->size = kBackdropSize;
    shade->color = kBackdrop;
    auto* backdrop = dim->add<PanelBackdrop>();
    backdrop->panels = {result->levelComplete, result->levelFail, parts.message->panel};
    if (parts.otherUI) backdrop->panels.push_back(parts.otherUI->pausePannel);
}

}  // namespace game
