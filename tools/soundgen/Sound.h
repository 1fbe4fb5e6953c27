#pragma once
// The sample buffers every generator works on: float samples at the one output rate.
#include <cstddef>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;

using Mono = std::vector<float>;

inline std::size_t samplesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kRate + 0.5);
}
inline double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kRate;
}

// A clip as it is written: mono when `right` is empty.
struct Sound {
    Mono left;
    Mono right;
    bool stereo() const { return !right.empty(); }
    std::size_t frames() const { return left.size(); }
};

}  // namespace soundgen
