/*
 * Flattens a draw list into one float array, interning each name or text into a string table that
 * outlives the call, so an id stays good until the table is cleared.
 */
#include "app/web/DrawListPacker.h"

namespace app {

int DrawListPacker::intern(const std::string& s) {
    auto [it, added] = ids_.try_emplace(s, int(strings_.size()));
    // The id was taken from the size before this push, so it is the string's index.
    if (added) strings_.push_back(s);
    return it->second;
}

void DrawListPacker::pack(const eng::DrawList& list) {
    // Checked only before packing, so one frame's ids never straddle two tables.
    if (strings_.size() > kMaxStrings) {
        strings_.clear();
        ids_.clear();
    }
    floats_.clear();
    floats_.reserve(kHeader + list.items.size() * kStride);
    floats_.insert(floats_.end(), {list.clear.r, list.clear.g, list.clear.b, list.clear.a,
                                   float(list.items.size())});
    for (const eng::DrawItem& item : list.items) {
        // A flipped UI item gives 1 | 4 = 5.
        const int flags = (item.flipX ? 1 : 0) | (item.wrap ? 2 : 0) | (item.ui ? 4 : 0);
        const std::string& name = item.kind == eng::DrawKind::Text ? item.text : item.picture;
        floats_.insert(
            floats_.end(),
            {float(int(item.kind)), item.x, item.y, item.width, item.height, item.rotation,
             item.color.r, item.color.g, item.color.b, item.color.a, float(flags),
             float(int(item.fillMethod)), item.kind == eng::DrawKind::Text ? item.grow : item.fill,
             item.fontSize, float(int(item.align)), float(intern(name))});
    }
}

}  // namespace app
