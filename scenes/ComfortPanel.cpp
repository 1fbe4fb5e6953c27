/*
 * Builds a pop-up panel with one labelled switch for each entry of ComfortSettings::rows(), and
 * the round button that opens it. The ComfortSettings component sits on the canvas root and holds
 * the panel and the switch pictures, while taps and the back action only call its methods. The
 * panel has to be built first, because the button needs the component that buildComfortPanel
 * returns.
 */
#include "scenes/ComfortPanel.h"

#include <string>

#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "scenes/SceneKit.h"
#include "screens/ComfortSettings.h"

namespace game {
namespace {

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

constexpr Vec2 kPanelSize{8, 6.4f};
constexpr Vec2 kSwitchSize{1.7f, 0.76f};
constexpr Vec2 kLabelBox{4.4f, 0.6f};
// Rows down the inset box under the emblem; each label left-aligned, its switch at the right.
constexpr float kFirstRowY = 0.85f;
constexpr float kRowPitch = 0.92f;
// The label box spans x -3.15 to 1.25 and the switch 1.45 to 3.15, so a row is centred on the
// panel with a gap of 0.2. Change a width and its centre together.
constexpr float kLabelX = -0.95f;
constexpr float kSwitchX = 2.3f;
constexpr eng::Color kShade{0, 0, 0, 0.45f};

}  // namespace

ComfortSettings* buildComfortPanel(eng::World& w, GameObject* canvasRoot) {
    GameObject* layer = kit::object(w, "ComfortLayer", canvasRoot, {});
    kit::cover(kit::object(w, "Cover", layer, {}), kShade);
    GameObject* panel = kit::object(w, "ComfortPanel", layer, {});
    // On the root, which is shown from the start, so that it starts with the scene.
    auto* comfort = canvasRoot->add<ComfortSettings>();
    kit::image(panel, "panel_comfort", kPanelSize);
    kit::text(w, "Title", panel, {0, 2.75f, 0}, "Comfort", 0.42f, kit::kWhite, {4.6f, 0.6f});
    // The handlers keep this reference instead of the raw pointer, so a tap does nothing once the
    // component is gone.
    eng::Ref<ComfortSettings> ref(comfort);
    const auto& rows = ComfortSettings::rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Index 0 sits at 0.85, index 1 at -0.07 and index 2 at -0.99.
        const float y = kFirstRowY - kRowPitch * float(i);
        const std::string name = std::string(rows[i].key);
        eng::Text* label = kit::text(w, name + "Label", panel, {kLabelX, y, 0}, rows[i].label, 0.3f,
                                     kit::kInk, kLabelBox);
        label->align = eng::TextAlign::Left;
        GameObject* sw = kit::button(w, name + "Switch", panel, {kSwitchX, y, 0}, comfort->off_sp,
                                     kSwitchSize, "", [ref, i] {
                                         if (ComfortSettings* c = ref.alive()) c->Toggle(i);
                                     });
        // Added in row order, so a picture's place in the list matches the index its tap passes to
        // Toggle.
        comfort->switches.emplace_back(sw->get<eng::Image>());
    }
    GameObject* close = kit::button(w, "CloseButton", panel, {3.55f, 2.75f, 0}, "button_round",
                                    {0.8f, 0.8f}, "", [ref] {
                                        if (ComfortSettings* c = ref.alive()) c->ClosePanel();
                                    });
    kit::image(kit::object(w, "Icon", close, {}), "icon_close", {0.5f, 0.5f}, 6);
    kit::backAnswers(panel, [ref] {
        if (ComfortSettings* c = ref.alive()) c->ClosePanel();
    });
    // Zero width and height on top of the hidden layer: activating the layer alone would show just
    // the cover, so opening must also raise this scale.
    panel->localScale = {0, 0, 1};
    comfort->panel = panel;
    layer->setActive(false);
    return comfort;
}

GameObject* comfortButton(eng::World& w, GameObject* parent, Vec3 at, Vec2 size,
                          ComfortSettings* comfort) {
    eng::Ref<ComfortSettings> ref(comfort);
    GameObject* b = kit::button(w, "ComfortButton", parent, at, "button_round", size, "", [ref] {
        if (ComfortSettings* c = ref.alive()) c->OpenPanel();
    });
    kit::image(kit::object(w, "Icon", b, {}), "icon_comfort", {size.x * 0.62f, size.y * 0.62f}, 6);
    return b;
}

}  // namespace game
