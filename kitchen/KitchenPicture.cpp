/*
 * Gives a kitchen object its picture together with the matching draw size and tap area. sizeOf
 * reduces a picture name to its base name, looks that up in a table and scales the result; set
 * applies it to the SpriteRenderer and the box colliders. A picture missing from the table is
 * still shown, but the object keeps its previous size and colliders.
 */
#include "kitchen/KitchenPicture.h"

#include <map>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace kitchenPicture {
namespace {

// The sizes of the art (data/art/manifest.json) for the pictures the kitchen swaps at run time.
const std::map<std::string, eng::Vec2>& sizes() {
    // Built on the first call and kept for the rest of the run. Keys are base names without level
    // or locked suffix, and sizes are those before kDrawScale, so a new picture needs one entry
    // for all its looks.
    static const std::map<std::string, eng::Vec2> table{
        {"BBreadBack", {1.3f, 1.2f}},
        {"BBreadFront", {1.3f, 1.2f}},
        {"BPatty", {1.3f, 1.2f}},
        {"Cheese", {1.3f, 1.2f}},
        {"Salad", {1.3f, 1.2f}},
        {"HBreadBack", {1.4f, 0.8f}},
        {"HBreadFront", {1.4f, 0.8f}},
        {"HPatty", {1.4f, 0.8f}},
        {"Sause", {1.4f, 0.8f}},
        {"Mustard", {1.4f, 0.8f}},
        {"BPatty_raw", {0.9f, 0.6f}},
        {"BPatty_cooked", {0.9f, 0.6f}},
        {"BPatty_burnt", {0.9f, 0.6f}},
        {"HPatty_raw", {1.0f, 0.5f}},
        {"HPatty_cooked", {1.0f, 0.5f}},
        {"HPatty_burnt", {1.0f, 0.5f}},
        {"t2Steak_raw", {1.1f, 0.8f}},
        {"t2Steak_cooked", {1.1f, 0.8f}},
        {"t2Steak_burnt", {1.1f, 0.8f}},
        {"t2BBQ_raw", {1.2f, 0.8f}},
        {"t2BBQ_cooked", {1.2f, 0.8f}},
        {"t2BBQ_burnt", {1.2f, 0.8f}},
        {"t2Steak", {1.6f, 1.0f}},
        {"t2SteakSalad", {1.6f, 1.0f}},
        {"t2SteakSause", {1.6f, 1.0f}},
        {"t2BBQ", {1.6f, 1.0f}},
        {"t2BBQSalad", {1.6f, 1.0f}},
        {"t2BBQSause", {1.6f, 1.0f}},
        {"tray_BBread", {1.4f, 1.0f}},
        {"tray_BPatty", {1.4f, 1.0f}},
        {"tray_HBread", {1.4f, 1.0f}},
        {"tray_HPatty", {1.4f, 1.0f}},
        {"tray_Cheese", {1.4f, 1.0f}},
        {"tray_Salad", {1.4f, 1.0f}},
        {"tray_Sause", {1.4f, 1.0f}},
        {"tray_Mustard", {1.4f, 1.0f}},
        {"tray_t2Steak", {1.4f, 1.0f}},
        {"tray_t2BBQ", {1.4f, 1.0f}},
        {"tray_t2SteakSalad", {1.4f, 1.0f}},
        {"tray_t2SteakSause", {1.4f, 1.0f}},
        {"tray_t2BBQSalad", {1.4f, 1.0f}},
        {"tray_t2BBQSause", {1.4f, 1.0f}},
        {"plate_burger", {1.6f, 0.8f}},
        {"plate_hotdog", {1.6f, 0.8f}},
        {"plate_steak", {1.6f, 1.0f}},
        {"plate_bbq", {1.6f, 1.0f}},
        {"stove_burger", {1.6f, 1.2f}},
        {"stove_hotdog", {1.6f, 1.0f}},
        {"stove_steak", {1.8f, 1.2f}},
        {"stove_bbq", {1.8f, 1.2f}},
        {"steamer", {1.6f, 1.0f}},
        {"dustbin", {1.0f, 1.3f}},
        {"ring_cook", {0.7f, 0.7f}},
        {"ring_burn", {0.7f, 0.7f}},
        {"ring_back", {0.7f, 0.7f}},
    };
    return table;
}

std::string withoutSuffix(const std::string& s, const std::string& suffix) {
    // The strict comparison leaves a name that consists of the suffix alone unchanged, so the
    // result is never empty unless the input was.
    if (s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
        return s.substr(0, s.size() - suffix.size());
    return s;
}

}  // namespace

std::optional<eng::Vec2> sizeOf(const std::string& picture) {
    // The suffixes are taken off from the inside out, each at most once: first _L1, then _L2, then
    // _locked. "Cheese_locked_L1" therefore comes down to "Cheese", whereas "Cheese_L1_locked"
    // stops at "Cheese_L1" and finds no size.
    std::string base =
        withoutSuffix(withoutSuffix(withoutSuffix(picture, "_L1"), "_L2"), "_locked");
    auto it = sizes().find(base);
    if (it == sizes().end()) return std::nullopt;
    // For example, stove_steak at 1.8 by 1.2 is drawn at 1.35 by 0.9.
    return eng::Vec2{it->second.x * kDrawScale, it->second.y * kDrawScale};
}

void set(eng::GameObject* o, const std::string& picture) {
    auto* pic = o ? o->get<eng::SpriteRenderer>() : nullptr;
    if (!pic) return;
    // Assigned before the size lookup, so a picture of unknown size still appears.
    pic->sprite = picture;
    auto size = sizeOf(picture);
    if (!size) return;
    // Renderer and tap boxes get the same scaled size, and the boxes are centred again, which
    // drops any offset they had. Boxes marked overlapArea keep their own shape.
    pic->size = *size;
    // A tap lands where the player sees the item: a patty copied from its tray keeps no
    // tray-sized area once it lies on the grill.
    for (auto* box : o->getAll<eng::BoxCollider>())
        if (!box->overlapArea) box->size = *size, box->offset = {};
}

void show(eng::GameObject* o, bool on) {
    // Only the renderer is switched; the object stays active, so this alone does not turn off its
    // colliders or other components.
    if (auto* pic = o ? o->get<eng::SpriteRenderer>() : nullptr) pic->setEnabled(on);
}

}  // namespace kitchenPicture
