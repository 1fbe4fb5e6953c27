#pragma once
// Turns the scene into the frame's draw list, and answers which touch area is on top.
#include <cstdint>
#include <vector>

#include "engine/DrawList.h"

namespace eng {

class World;
class Camera;
class Component;
class GameObject;

// Builds the frame's draw list. What draws, and where it sits in the tree, is gathered again
// only when the tree changes; the drawing order found last frame is tried first, so a frame
// like the last costs a check instead of a sort.
class DrawListBuilder {
  public:
    void build(const World& world, DrawList& out);
    // How much larger every text over the world (menus, panels, the HUD) may be drawn, as far as
    // its box has room (DrawItem::grow); the world's own captions keep their size, since they sit
    // on the art they label.
    float uiTextScale = 1;

    // A graphic or particle burst of an active object, in tree order.
    struct Source {
        const GameObject* object;
        const Component* component;
        const Component* canvas;  // the nearest enabled canvas above, or null: world art
        int traversal;
    };
    // A sortable reference to what one item will be: a graphic, or one particle of a burst.
    struct Entry {
        bool ui;
        int group;  // the canvas order for UI, else the sorting layer
        int order;  // the sorting order (world art only)
        int traversal;
        uint32_t index;  // tree order, breaks ties so particles of one burst keep their order
        uint32_t source;
        uint32_t particle;
    };

  private:
    void gather(const World& world);

    uint64_t version_ = 0;
    std::vector<Source> sources_;
    std::vector<Entry> entries_, sorted_;
    std::vector<uint32_t> lastOrder_;  // entry indices in drawing order, last frame
};

}  // namespace eng
