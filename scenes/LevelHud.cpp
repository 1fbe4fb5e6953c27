#include "scenes/LevelHud.h"

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/DrawList.h"
#include "engine/Graphics.h"
#include "engine/SmallView.h"
#include "level/HudGuide.h"
#include "level/LeaveLevel.h"
#include "level/OtherUI.h"
#include "level/PauseOnBack.h"
#include "level/TableUIManager.h"
#include "level/Table_Manager.h"
#include "level/Target.h"
#include "scenes/ComfortPanel.h"
#include "scenes/SceneKit.h"
#include "screens/Setting.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// One row of pills along the top edge, left to right, and the pause button in the corner.
constexpr float kHudY = 4.45f;
// The four pill centres are 2.95 apart and a pill is 2.6 wide, which leaves gaps of 0.35. The last
// pill ends at 4.45, well clear of the pause button, which starts at 6.3.
constexpr float kCoinsX = -5.7f;
constexpr float kTimerX = -2.75f;
constexpr float kCustomersX = 0.2f;
constexpr float kXpX = 3.15f;
constexpr float kPauseX = 6.75f;
constexpr Vec2 kPillSize{2.6f, 0.7f};
constexpr Vec2 kIconSize{0.7f, 0.7f};
constexpr float kHudFont = 0.3f;
// The panels: target at the centre of the counter, pause over everything.
constexpr Vec2 kTargetPanelSize{6, 4};
constexpr Vec2 kPausePanelSize{7, 6};
constexpr Vec2 kButtonSize{2.6f, 0.9f};

// A pill with its icon on the left end and a text in the rest; returns the text.
eng::Text* pill(eng::World& w, GameObject* hud, const char* name, float x, const char* icon,
                const char* initial) {
    // The children's names "Icon" and "Value" are the same in every pill; buildLevelHud finds the
    // icons by path, so renaming one here breaks those lookups.
    GameObject* p = kit::object(w, name, hud, {x, kHudY, 0});
    kit::image(p, "hud_panel", kPillSize);
    // The icon's centre lies at -1.3 + 0.25 = -1.05, so with its width of 0.7 it stands out 0.1
    // beyond the pill's left end.
    kit::image(kit::object(w, "Icon", p, {-kPillSize.x / 2 + 0.25f, 0, 0}), icon, kIconSize, 2);
    return kit::text(w, "Value", p, {0.25f, 0.02f, 0}, initial, kHudFont, kit::kInk, {2, 0.6f});
}

// A small white caption on a dark strip under a pill, saying what the pill counts. On a phone
// the strip is deeper and the lettering larger; `smallViewWidth` is as wide as the caption then
// needs (the level's strip keeps its width, clear of a guest's order beside it).
eng::Text* caption(eng::World& w, GameObject* hud, const char* name, float x, const char* text,
                   float smallViewWidth) {
    constexpr Vec2 kCaptionSize{2.0f, 0.34f};
    constexpr float kFont = 0.2f, kSmallViewFont = 0.28f, kSmallViewDepth = 0.46f;
    const Vec2 smallViewSize{smallViewWidth, kSmallViewDepth};
    GameObject* c = kit::object(w, name, hud, {x, kHudY - 0.55f, 0});
    kit::image(c, "", kCaptionSize)->color = {0.2f, 0.12f, 0.08f, 0.7f};
    auto* strip = c->add<eng::SmallViewSize>();
    strip->size = smallViewSize;
    strip->shift = {0, -0.06f, 0};
    eng::Text* t = kit::text(w, "Text", c, {0, 0.01f, 0}, text, kFont, kit::kWhite, kCaptionSize);
    auto* lettering = t->gameObject()->add<eng::SmallViewSize>();
    lettering->size = smallViewSize;
    lettering->fontSize = kSmallViewFont;
    return t;
}

// Coins earned against the target, with the stars' marks on it.
void buildCoinBar(eng::World& w, GameObject* hud, HudGuide* guide) {
    constexpr Vec2 kBarSize{2.2f, 0.2f};
    constexpr Vec2 kStarSize{0.36f, 0.36f};
    // The bar takes the place under the coins pill that the captions take under the others, at the
    // same height.
    GameObject* bar = kit::object(w, "CoinBar", hud, {kCoinsX + 0.15f, kHudY - 0.55f, 0});
    kit::image(bar, "star_bar", kBarSize, 1);
    eng::Image* fill = kit::image(kit::object(w, "Fill", bar, {}), "star_bar_fill", kBarSize, 2);
    // The bar grows sideways through fillAmount and starts empty; its size stays that of the
    // background.
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    guide->barFill = fill;
    // The guide gets the width in the bar's own units, so a share of the target can be turned into
    // a place along the bar.
    guide->barWidth = kBarSize.x;
    // The number of stars follows the guide's array. They are all created at the bar's middle with
    // the unlit look and have to be moved to their marks afterwards.
    for (size_t i = 0; i < guide->stars.size(); ++i) {
        GameObject* star = kit::object(w, "Star" + std::to_string(i + 1), bar, {0, 0.05f, 0});
        kit::image(star, "star_off", kStarSize, 3);
        guide->stars[i] = star;
    }
}

GameObject* buildTargetPanel(eng::World& w, GameObject* panels, Target* target) {
    GameObject* panel = kit::object(w, "TargetPanel", panels, {0, 0.6f, 0});
    kit::image(panel, "panel_target", kTargetPanelSize);
    // The texts sit in a child of their own, so the positions counted by the target start at 0
    // here, whatever else the panel holds.
    GameObject* content = kit::object(w, "Content", panel, {});
    // Child 0 the amount, child 1 the level title: the target reads them by position.
    kit::text(w, "TargetCoins", content, {0.35f, -0.65f, 0}, "0", 0.6f);
    // Has to stay the second child created; the label and the coin below may change places, as
    // long as they come after it.
    kit::text(w, "LevelTitle", content, {0, 1.62f, 0}, "Level", 0.36f, kit::kWhite);
    // Below the inset box's top edge, which runs at 0.44.
    kit::text(w, "Label", content, {0, 0.05f, 0}, "Earn these coins to win", 0.26f);
    kit::image(kit::object(w, "Coin", content, {-0.75f, -0.65f, 0}), "icon_coin", kIconSize, 2);
    // The target holds the panel from here on; buildLevelHud does not use the return value.
    target->TargetPannel = panel;
    panel->setActive(false);
    return panel;
}

// Wraps a member function as a button action. It holds a Ref and not the bare pointer, so a press
// after the component is gone does nothing instead of calling into a dead object.
template <class T>
std::function<void()> call(T* target, void (T::*op)()) {
    return [ref = eng::Ref<T>(target), op] {
        if (T* t = ref.alive()) (t->*op)();
    };
}

// The music and sound switches of the settings screen, driving the kitchen's own Setting.
void buildSwitches(eng::World& w, GameObject* panel, Setting* s) {
    constexpr Vec2 kSwitchSize{1.7f, 0.76f};
    // The names have to be set before the buttons are made, because the buttons take their first
    // picture from them.
    s->music_on_sp = "switch_music_on";
    s->music_off_sp = "switch_music_off";
    s->sound_on_sp = "switch_sound_on";
    s->sound_off_sp = "switch_sound_off";
    // Both switches start with their "on" picture, whatever the stored choice is, until Setting
    // changes it. They are added after the panel's own children, so the bank keeps its position.
    GameObject* music = kit::button(w, "MusicSwitch", panel, {-1.1f, -2.2f, 0}, s->music_on_sp,
                                    kSwitchSize, "", call(s, &Setting::MusicButton));
    GameObject* sound = kit::button(w, "SoundSwitch", panel, {1.1f, -2.2f, 0}, s->sound_on_sp,
                                    kSwitchSize, "", call(s, &Setting::SoundsButton));
    // Setting gets the images themselves, to go with the four sprite names above.
    s->music_button = music->get<eng::Image>();
    s->sound_button = sound->get<eng::Image>();
}

// Asked before leaving: the level's coins are lost.
GameObject* buildLeavePrompt(eng::World& w, GameObject* panels, LeaveLevel* leave) {
    GameObject* layer = kit::object(w, "LeavePrompt", panels, {});
    kit::cover(layer, {0, 0, 0, 0.45f});
    GameObject* box = kit::object(w, "Box", layer, {});
    kit::image(box, "panel_confirm", {7, 4.4f}, 1);
    kit::text(w, "Title", box, {0, 1.74f, 0}, "Leave level?", 0.38f, kit::kWhite, {4.6f, 0.6f});
    kit::text(w, "Question", box, {0, -0.22f, 0},
              "Back to the levels? This level's coins are lost.", 0.3f, kit::kInk, {5.6f, 0.9f})
        ->wrap = true;
    kit::button(w, "LeaveButton", box, {-1.4f, -1.3f, 0}, "button_red", {2.2f, 0.85f}, "Leave",
                call(leave, &LeaveLevel::Leave));
    kit::button(w, "StayButton", box, {1.4f, -1.3f, 0}, "button_green", {2.2f, 0.85f}, "Stay",
                call(leave, &LeaveLevel::Stay));
    layer->setActive(false);
    return layer;
}

GameObject* buildPausePanel(eng::World& w, GameObject* panels, OtherUI* ui, HudGuide* guide) {
    GameObject* panel = kit::object(w, "PausePanel", panels, {0, 0, 0});
    kit::image(panel, "panel_pause", kPausePanelSize);
    // Child 2's first child shows the bank: the pause reads it by position.
    kit::text(w, "Title", panel, {0, 2.62f, 0}, "Paused", 0.4f, kit::kWhite);
    eng::Ref<OtherUI> ref(ui);
    kit::button(w, "ResumeButton", panel, {0.75f, -1.2f, 0}, "button_green", kButtonSize, "Resume",
                [ref] {
                    if (OtherUI* o = ref.alive()) o->ResumeGame();
                });
    kit::backAnswers(panel, [ref] {
        if (OtherUI* o = ref.alive()) o->ResumeGame();
    });
    GameObject* bank = kit::object(w, "Bank", panel, {-0.6f, 0.3f, 0});
    kit::image(bank, "icon_coin", kIconSize, 2);
    kit::text(w, "BankText", bank, {1.3f, 0.02f, 0}, "0", 0.45f, kit::kInk, {2, 0.8f});
    kit::text(w, "BankLabel", panel, {0, 1.1f, 0}, "Coins in your wallet", 0.3f);
    // The level's own coins are not in the wallet yet: a win banks them, leaving does not.
    guide->levelCoinsText =
        kit::text(w, "LevelCoins", panel, {1.45f, -0.32f, 0}, "0", 0.3f, kit::kInk, {1.0f, 0.5f});
    kit::text(w, "LevelCoinsLabel", panel, {-0.35f, -0.32f, 0}, "Earned this level:", 0.26f,
              kit::kInk, {2.8f, 0.5f});
    panel->setActive(false);
    return panel;
}

}  // namespace

void buildLevelHud(eng::World& w, CounterParts& parts) {
    GameObject* hud = w.create("HUD");
    hud->add<eng::Canvas>()->order = 0;
    auto* facade = hud->add<TableUIManager>();
    auto* target = hud->add<Target>();
    auto* other = hud->add<OtherUI>();
    facade->table_Manager = parts.table;
    facade->target = target;
    facade->otherUI = other;
    other->tableUIManager = facade;
    hud->add<PauseOnBack>()->otherUI = other;

    target->CoinsText = pill(w, hud, "CoinsPill", kCoinsX, "icon_coin", "0/0");
    parts.coinIcon = hud->findPath("CoinsPill/Icon");
    other->timerText = pill(w, hud, "TimerPill", kTimerX, "icon_clock", "0:0");
    other->customerCountText = pill(w, hud, "CustomersPill", kCustomersX, "icon_customer", "0");
    other->SubXptxt = pill(w, hud, "XpPill", kXpX, "icon_xp", "0/50");
    auto* guide = hud->add<HudGuide>();
    guide->target = target;
    guide->coinsText = target->CoinsText;
    guide->xpStar = hud->findPath("XpPill/Icon");
    auto* levelUp = hud->findPath("XpPill")->add<eng::AudioSource>();
    levelUp->clip = "reward";
    guide->levelUpSound = levelUp;
    buildCoinBar(w, hud, guide);
    guide->levelText = caption(w, hud, "LevelCaption", kTimerX, "Level", 2.0f);
    caption(w, hud, "CustomersCaption", kCustomersX, "Guests to come", 2.8f);
    caption(w, hud, "XpCaption", kXpX, "Your level", 2.4f);
    // The experience level sits on the star icon.
    other->MainXptxt = kit::text(w, "Level", hud->findPath("XpPill/Icon"), {0, -0.01f, 0}, "0",
                                 0.24f, kit::kWhite, {0.7f, 0.5f});

    eng::Ref<OtherUI> ref(other);
    kit::button(w, "PauseButton", hud, {kPauseX, kHudY, 0}, "button_pause", {0.9f, 0.9f}, "",
                [ref] {
                    if (OtherUI* o = ref.alive()) o->PauseGame();
                });
    eng::Text* penalty = kit::text(w, "DustBinText", hud, {kCoinsX + 0.4f, kHudY - 1.05f, 0}, "",
                                   0.42f, kit::kPenaltyRed, {2, 0.7f});
    penalty->gameObject()->setActive(false);
    target->dustBinText = penalty;

    GameObject* panels = w.create("Panels");
    panels->add<eng::Canvas>()->order = 10;
    buildTargetPanel(w, panels, target);
    other->pausePannel = buildPausePanel(w, panels, other, guide);
    if (parts.setting) buildSwitches(w, other->pausePannel.get(), parts.setting);
    auto* leave = other->pausePannel->add<LeaveLevel>();
    leave->levelSelectScene = parts.levelSelectScene;
    leave->prompt = buildLeavePrompt(w, panels, leave);
    kit::backAnswers(leave->prompt.get(), call(leave, &LeaveLevel::Stay));
    GameObject* levels =
        kit::button(w, "LevelSelectButton", other->pausePannel.get(), {-1.75f, -1.2f, 0},
                    "button_round", {0.9f, 0.9f}, "", call(leave, &LeaveLevel::Ask));
    kit::image(kit::object(w, "Icon", levels, {}), "icon_map", {0.55f, 0.55f}, 6);
    comfortButton(w, other->pausePannel.get(), {2.65f, -1.2f, 0}, {0.9f, 0.9f},
                  buildComfortPanel(w, panels));

    parts.hud = facade;
    parts.target = target;
    parts.otherUI = other;
}

}  // namespace game
