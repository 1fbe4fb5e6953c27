#pragma once
// The draw list as the page reads it straight out of the module's memory: a few numbers per
// item in one float array, and names and texts as numbers into a table of strings that grows,
// so the page decodes each string once. Past kMaxStrings (counters that keep changing) the
// table starts afresh, and the page, seeing it shrink, does too.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"

namespace app {

class DrawListPacker {
  public:
    // Layout, all floats: a header of kHeader (clear r, g, b, a, item count), then kStride per
    // item: kind, x, y, width, height, rotation, r, g, b, a, flags (1 flipX, 2 wrap, 4 ui),
    // fill method, fill (for a text: how much it may grow), font size, align, string (picture
    // name or text).
    static constexpr int kHeader = 5;
    static constexpr int kStride = 16;
    static constexpr size_t kMaxStrings = 20000;

    void pack(const eng::DrawList& list);
    const float* data() const { return floats_.data(); }
    int stringCount() const { return int(strings_.size()); }
    const std::string& string(int id) const { return strings_[id]; }

  private:
    int intern(const std::string& s);

    std::vector<float> floats_;
    std::vector<std::string> strings_;
    std::unordered_map<std::string, int> ids_;
};

}  // namespace app
