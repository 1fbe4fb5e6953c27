#pragma once
// Box-shaped touch and overlap area, axis-aligned in world space.
#include "engine/Component.h"

namespace eng {

struct Box {
    float minX, minY, maxX, maxY;
    bool contains(float x, float y) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    bool overlaps(const Box& o) const {
        return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
    }
};

class BoxCollider : public Component {
    ENG_COMPONENT(BoxCollider, Component)
  public:
    BoxCollider() : Component(ComponentRole::Collider) {}
    Vec2 size{1, 1};  // local units, scaled with the object
    Vec2 offset;
    // Overlap areas raise enter/exit with every other enabled collider they touch.
    bool overlapArea = false;
    Box worldBox() const;
    void fields(FieldIO& io) override {
        io("size", size)("offset", offset)("overlapArea", overlapArea);
    }
};

}  // namespace eng
