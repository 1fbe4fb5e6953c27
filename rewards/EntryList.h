#pragma once
// Lays out the entries of one tab as a column in sibling order, top to bottom, and keeps the
// tab's scroll bounds to the column's length. The list object's BoxCollider is the window the
// entries show through: an entry fades as it leaves the window and is switched off once it is
// wholly outside, so nothing past the window draws over the panel or takes a touch.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

class EntryList : public eng::Component {
    ENG_COMPONENT(EntryList, eng::Component)
  public:
    eng::Ref<eng::ScrollView> scroll;  // on the same object; its content holds the entries
    float rowPitch = 1.6f;             // from one entry's middle to the next
    float rowHeight = 1.5f;            // of an entry's card
    float padding = 0.1f;              // above the first entry and below the last

    void Update(float) override { layout(); }
    void layout();
    void fields(eng::FieldIO& io) override {
        io("scroll", scroll)("rowPitch", rowPitch)("rowHeight", rowHeight)("padding", padding);
    }
};
