#pragma once
// Our own generator instead of <random> distributions, whose output differs between standard
// libraries: the same seed must give the same files everywhere.
#include <cstdint>

namespace soundgen {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint64_t next() {  // xorshift64*
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // [0, 1)
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // White noise sample in [-1, 1)
    float white() { return static_cast<float>(unit() * 2.0 - 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
