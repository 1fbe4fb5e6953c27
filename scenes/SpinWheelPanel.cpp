/*
 * Builds the daily wheel as one object tree and wires it to SpinWheel and TimeHandler, which sit
 * together on its root. buildSpinWheel adds both components first, because buildWheel and
 * buildPrize fill in their pointers while creating the disc, buttons, texts and sounds. The wheel
 * and the prize panel are siblings in one layer; the layer and both panels start switched off,
 * while the root stays on. Button presses reach SpinWheel through the weak references that call
 * wraps. The map's button is built apart from the root, under the map object.
 */
#include "scenes/SpinWheelPanel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "rewards/SpinWheel.h"
#include "rewards/TimeHandler.h"
#include "scenes/SceneKit.h"
#include "screens/UpdateUIManager.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

// Over the screen's own panels (100): nothing behind the wheel can be reached.
constexpr int kWheelCanvasOrder = 110;
// Darker than behind other panels: the wheel is the whole show.
constexpr eng::Color kShade{0.17f, 0.1f, 0.06f, 0.7f};
constexpr Vec3 kMapButtonAt{6.2f, -3.6f, 0};
constexpr Vec3 kDiscAt{-2.6f, -0.2f, 0};
// The disc spans 3 units around kDiscAt, so its right edge is at x = -2.6 + 3 = 0.4. The widest
// text beside it, the 5-wide title centred on kSideX, starts at 3.7 - 2.5 = 1.2; a larger disc has
// 0.8 to grow into.
constexpr float kDiscSize = 6;
constexpr float kLabelRadius = 2.0f;
constexpr float kSideX = 3.7f;  // the column beside the wheel: title, spin button, countdown

// Turns a method into a button callback. The reference is checked at the press, not when the
// callback is made, so a press after the component is gone does nothing. T is deduced from an
// eng::Ref, so a plain pointer must be wrapped in one first.
template <class T, class Op>
std::function<void()> call(eng::Ref<T> ref, Op op) {
    return [ref, op] {
        if (T* t = ref.alive()) (t->*op)();
    };
}

GameObject* mapButton(eng::World& w, GameObject* map, eng::Ref<SpinWheel> wheel) {
    GameObject* b = kit::button(w, "SpinWheelButton", map, kMapButtonAt, "icon_wheel", {1.5f, 1.5f},
                                "", call(wheel, &SpinWheel::OpenWheel));
    // The picture reaches 0.75 below its centre; the caption, 0.45 tall around -1.0, begins at
    // -0.775, just beneath it.
    kit::text(w, "Caption", b, {0, -1.0f, 0}, "Daily Spin", 0.28f, kit::kWhite, {2.2f, 0.45f});
    return b;
}

// A segment's prize drawn on the disc, reading outwards from the hub: clockwise from the top,
// so segment i is under the pointer when the disc has turned i × 45 degrees.
GameObject* segmentLabel(eng::World& w, GameObject* disc, int i, SpinWheel::Prize prize) {
    // The fixed 45-degree step fills the disc with exactly eight prizes; another count in kPrizes
    // would leave a gap or overlap labels. For i = 2 the angle is 90 degrees, which puts the label
    // at (2, 0), the disc's right side.
    const float a = static_cast<float>(i) * 45.0f;
    const float rad = a * std::numbers::pi_v<float> / 180.0f;
    GameObject* s = kit::object(w, "Segment" + std::to_string(i), disc,
                                {kLabelRadius * std::sin(rad), kLabelRadius * std::cos(rad), 0});
    // The angle is clockwise while a positive rotation turns the other way, hence the minus: it
    // keeps the label's top towards the rim.
    s->localRotation = -a;
    std::string amount;
    // A double prize shows two smaller icons side by side and joins its amounts: 50 coins with 2
    // gems reads "50+2". Otherwise a single larger icon is centred, and a prize without coins
    // counts as gems.
    if (prize.coins > 0 && prize.gems > 0) {
        kit::image(kit::object(w, "Coin", s, {-0.3f, 0.3f, 0}), "coin", {0.5f, 0.5f}, 4);
        kit::image(kit::object(w, "Gem", s, {0.3f, 0.3f, 0}), "gem", {0.5f, 0.5f}, 4);
        amount = std::to_string(prize.coins) + "+" + std::to_string(prize.gems);
    } else {
        const bool coins = prize.coins > 0;
        kit::image(kit::object(w, "Icon", s, {0, 0.3f, 0}), coins ? "coin" : "gem", {0.6f, 0.6f},
                   4);
        amount = std::to_string(coins ? prize.coins : prize.gems);
    }
    kit::text(w, "Amount", s, {0, -0.3f, 0}, amount, 0.3f, kit::kInk, {1.4f, 0.45f});
    return s;
}

// Draw orders stack the parts: stand 1, disc 2, prize icons 4, hub 6, pointer 7. The labels are
// children of the disc and turn with it; hub and pointer hang on the wheel object, so they stay
// still over the spinning disc.
void buildWheel(eng::World& w, GameObject* layer, SpinWheel* spin, TimeHandler* time) {
    GameObject* wheel = kit::object(w, "Wheel", layer, {});
    kit::image(kit::object(w, "Stand", wheel, {kDiscAt.x, kDiscAt.y - 3.0f, 0}), "wheel_stand",
               {3.0f, 1.6f}, 1);
    GameObject* disc = kit::object(w, "WheelBase", wheel, kDiscAt);
    kit::image(disc, "wheel_base", {kDiscSize, kDiscSize}, 2);
    auto* tick = disc->add<eng::AudioSource>();
    tick->clip = "click";
    // Labels are added in kPrizes order, so prize_popup[i] shows kPrizes[i]; keep the two in step
    // when prizes change.
    for (int i = 0; i < static_cast<int>(SpinWheel::kPrizes.size()); ++i)
        spin->prize_popup.push_back(
            segmentLabel(w, disc, i, SpinWheel::kPrizes[static_cast<size_t>(i)]));
    kit::image(kit::object(w, "Hub", wheel, kDiscAt), "wheel_hub", {1.3f, 1.3f}, 6);
    // Centred on the disc's top rim: y = -0.2 + 6 / 2 = 2.8.
    kit::image(kit::object(w, "Pointer", wheel, {kDiscAt.x, kDiscAt.y + kDiscSize / 2, 0}),
               "wheel_pointer", {0.9f, 1.2f}, 7);

    kit::text(w, "Title", wheel, {kSideX, 2.4f, 0}, "Daily Spin", 0.6f, kit::kWhite, {5, 0.8f});
    eng::Text* note =
        kit::text(w, "Note", wheel, {kSideX, 1.3f, 0}, "A free prize of coins or gems, once a day!",
                  0.3f, kit::kWhite, {4.6f, 0.9f});
    note->wrap = true;
    eng::Ref<SpinWheel> ref(spin);
    GameObject* button = kit::button(w, "SpinButton", wheel, {kSideX, -0.1f, 0}, "button_spin",
                                     {3.0f, 1.2f}, "SPIN", call(ref, &SpinWheel::Spin));
    GameObject* line = kit::object(w, "Timer", wheel, {kSideX, -1.5f, 0});
    kit::text(w, "Caption", line, {0, 0.3f, 0}, "Next spin in", 0.3f, kit::kWhite, {4, 0.45f});
    time->textForSpinWheelTimer =
        kit::text(w, "TimerText", line, {0, -0.3f, 0}, "", 0.5f, kit::kWhite, {4, 0.7f});
    GameObject* close = kit::button(w, "CloseButton", wheel, {6.7f, 4.3f, 0}, "button_round",
                                    {0.8f, 0.8f}, "", call(ref, &SpinWheel::CloseWheel));
    kit::image(kit::object(w, "Icon", close, {}), "icon_close", {0.5f, 0.5f}, 6);
    auto* open = wheel->add<eng::AudioSource>();
    open->clip = "popup";

    spin->wheelDisc = disc;
    spin->wheelSound = tick;
    spin->openSound = open;
    spin->closeButton = close;
    time->SpinObj = wheel;
    time->SpinBt = button;
    // Switched off separately from the layer, so both must be switched on before the wheel shows.
    wheel->setActive(false);
}

// A prize line: its picture and its amount, the amount read after the picture.
eng::Text* prizeLine(eng::World& w, GameObject* parent, const char* name, const char* icon) {
    GameObject* line = kit::object(w, name, parent, {});
    kit::image(kit::object(w, "Icon", line, {-0.45f, 0, 0}), icon, {0.7f, 0.7f}, 3);
    eng::Text* t = kit::text(w, "Amount", line, {1.1f, 0, 0}, "0", 0.5f, kit::kInk, {2.0f, 0.7f});
    t->align = eng::TextAlign::Left;
    return t;
}

void buildPrize(eng::World& w, GameObject* layer, SpinWheel* spin) {
    GameObject* panel = kit::object(w, "PrizePanel", layer, {});
    kit::image(panel, "panel_prize", {7, 5}, 1);
    // The collider has the picture's size; change the two together.
    panel->add<eng::BoxCollider>()->size = {7, 5};
    // On the picture's title ribbon, 0.41 below its top edge.
    kit::text(w, "Title", panel, {0, 2.09f, 0}, "You won!", 0.5f, kit::kWhite, {5, 0.7f});
    GameObject* prize = kit::object(w, "Prize", panel, {0, 0.15f, 0});
    // Both lines are created at the centre of Prize and lie on top of each other until one is
    // moved or hidden.
    spin->coinsText = prizeLine(w, prize, "CoinLine", "coin");
    spin->gemsText = prizeLine(w, prize, "GemLine", "gem");
    eng::Ref<SpinWheel> ref(spin);
    kit::button(w, "ClaimButton", panel, {0, -1.6f, 0}, "button_green", {2.6f, 0.9f}, "Claim",
                call(ref, &SpinWheel::ClaimSpinClick));
    auto* reward = panel->add<eng::AudioSource>();
    reward->clip = "reward";
    spin->prizeSound = reward;
    spin->ClaimObj = panel;
    panel->setActive(false);
}

}  // namespace

SpinWheel* buildSpinWheel(eng::World& w, GameObject* map, UpdateUIManager* display) {
    GameObject* root = w.create("SpinWheel");
    root->add<eng::Canvas>()->order = kWheelCanvasOrder;
    auto* spin = root->add<SpinWheel>();
    auto* time = root->add<TimeHandler>();
    spin->timeHandler = time;
    spin->updateUIManager = display;
    spin->animationCurves = SpinWheel::defaultCurves();

    GameObject* layer = kit::object(w, "WheelLayer", root, {});
    // The shade is created before the wheel and the prize panel, and lies in the same layer, so it
    // comes and goes with them.
    kit::cover(kit::object(w, "Cover", layer, {}), kShade);
    buildWheel(w, layer, spin, time);
    buildPrize(w, layer, spin);
    spin->modalLayer = layer;
    // Only when nothing is under way: a prize won is claimed first.
    kit::backAnswers(layer, call(eng::Ref<SpinWheel>(spin), &SpinWheel::CloseWheel));
    layer->setActive(false);

    // The bursts and the claim sound hang on the root, not on the layer, so switching the layer
    // off does not switch them off too.
    spin->CoinAnim = kit::rewardBurst(w, "CoinBurst", root, {0, 0.2f, 0}, "coin");
    spin->GemAnim = kit::rewardBurst(w, "GemBurst", root, {0, 0.2f, 0}, "gem");
    auto* chime = root->add<eng::AudioSource>();
    chime->clip = "coin";
    spin->claimSound = chime;
    time->mapButton = mapButton(w, map, spin);
    return spin;
}

}  // namespace game
