/*
 * Lets a press pick an object up, a drag move it with the finger and a release put it back.
 * TouchPress stores the position, scale, layer and finger offset; OnDrag uses the offset and
 * TouchRelease restores the rest, so a press must come before both. An object that cannot be
 * dragged is neither raised nor enlarged.
 */
#include "kitchen/TapDrag.h"

#include <functional>

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"

namespace {

// The object itself and three levels below it: how far a drag's layer change reaches.
constexpr int kLayerDepth = 3;

// depth counts down: at 0 the object itself is still visited but its children are not.
void forEachGraphic(eng::GameObject* o, int depth, const std::function<void(eng::Graphic*)>& fn) {
    for (auto* g : o->getAll<eng::Graphic>()) fn(g);
    if (depth == 0) return;
    for (size_t i = 0; i < o->childCount(); ++i) forEachGraphic(o->child(i), depth - 1, fn);
}

eng::Vec3 fingerInWorld(const eng::PointerEvent& e, float liftPx) {
    return eng::engine().camera().screenToWorld(e.screen.x, e.screen.y - liftPx);
}

}  // namespace

void TapDrag::fields(eng::FieldIO& io) {
    io("IsDragAble", IsDragAble)("IsClickAble", IsClickAble)("is_old_position", is_old_position)(
        "offset", offset)("dragScale", dragScale)("objLayer", objLayer);
}

eng::SpriteRenderer* TapDrag::picture() const {
    return gameObject()->get<eng::SpriteRenderer>();
}

void TapDrag::setTouchArea(bool on) const {
    if (auto* box = gameObject()->get<eng::BoxCollider>()) box->setEnabled(on);
}

void TapDrag::OnPointerDown(const eng::PointerEvent& e) {
    TouchPress(e);
}

void TapDrag::OnDrag(const eng::PointerEvent& e) {
    if (!IsDragAble) return;
    // The offset was taken without the lift, so using the lift here shifts the object by
    // kDragLiftPx from where it was grabbed. With the same lift in both places it would cancel
    // out.
    gameObject()->setPosition(fingerInWorld(e, kDragLiftPx) + offset);
}

void TapDrag::OnPointerUp(const eng::PointerEvent&) {
    TouchRelease();
}

void TapDrag::TouchPress(const eng::PointerEvent& e) {
    eng::GameObject* o = gameObject();
    // Stored before the IsDragAble test, since TouchRelease restores the scale of clickable
    // objects too.
    is_old_position = o->position();
    dragScale = o->localScale;
    if (!IsDragAble) return;
    RaiseToDragLayer();
    o->localScale = {dragScale.x + 0.1f, dragScale.y + 0.1f, dragScale.z};
    offset = o->position() - fingerInWorld(e, 0);
}

void TapDrag::TouchRelease() {
    eng::GameObject* o = gameObject();
    if (IsDragAble) {
        // The drop point is lost here, so code that needs it must read the position first.
        o->setPosition(is_old_position);
    } else if (!IsClickAble) {
        return;
    }
    o->localScale = dragScale;
    PutBackLayer();
}

void TapDrag::RaiseToDragLayer() {
    if (auto* own = gameObject()->get<eng::Graphic>()) objLayer = own->sortingLayer;
    forEachGraphic(gameObject(), kLayerDepth,
                   [](eng::Graphic* g) { g->sortingLayer = kDragLayer; });
}

// One layer is stored for the whole tree, so the children end up on the object's own layer.
void TapDrag::PutBackLayer() {
    forEachGraphic(gameObject(), kLayerDepth,
                   [this](eng::Graphic* g) { g->sortingLayer = objLayer; });
}
