/*
 * Finds touching collider pairs by sorting their world boxes on the left edge and comparing each
 * with the later ones that start before it ends. Hits are recorded as places in the input list and
 * sorted by them before being turned back into pointers.
 */
#include "engine/Overlaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/GameObject.h"

namespace eng {

void findOverlaps(const std::vector<BoxCollider*>& colliders,
                  std::vector<std::pair<BoxCollider*, BoxCollider*>>& out) {
    struct Entry {
        Box box;
        // Index into colliders, kept because sorting moves the entries.
        uint32_t place;
    };
    struct Found {
        uint32_t first, second;
    };
    out.clear();
    const GameObject::HeldStill still;
    std::vector<Entry> entries;
    entries.reserve(colliders.size());
    for (uint32_t i = 0; i < colliders.size(); ++i) {
        const Box b = colliders[i]->worldBox();
        // A box with a NaN edge touches nothing, and would upset the sort.
        if (std::isnan(b.minX) || std::isnan(b.maxX) || std::isnan(b.minY) || std::isnan(b.maxY))
            continue;
        entries.push_back({b, i});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.box.minX < b.box.minX; });

    std::vector<Found> found;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& a = entries[i];
        BoxCollider* ca = colliders[a.place];
        // Later boxes start no further left, so the first one at or past a's right edge ends the
        // search: if a spans 0 to 4, a box starting at 3 is tested and one at 4 stops the loop.
        for (size_t j = i + 1; j < entries.size() && entries[j].box.minX < a.box.maxX; ++j) {
            const Entry& b = entries[j];
            BoxCollider* cb = colliders[b.place];
            if (!ca->overlapArea && !cb->overlapArea) continue;
            if (ca->gameObject() == cb->gameObject() || !a.box.overlaps(b.box)) continue;
            const bool aFirst =
                ca->overlapArea && (!cb->overlapArea || ca->serial() < cb->serial());
            found.push_back(aFirst ? Found{a.place, b.place} : Found{b.place, a.place});
        }
    }
    // The sweep meets pairs in x order; sorting by place makes the result independent of it: (2,
    // 5), then (2, 7), then (3, 0).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    out.reserve(found.size());
    for (const Found& f : found) out.emplace_back(colliders[f.first], colliders[f.second]);
}

}  // namespace eng
