#pragma once
// A small bright room (parallel damped combs into series all-passes, slightly different lengths
// per side for width). Enough to glue the music together and give stings a tail.
#include <array>
#include <cstddef>
#include <vector>

#include "Sound.h"

namespace soundgen {

class Reverb {
  public:
    explicit Reverb(float feedback = 0.78f, float damping = 0.3f);

    struct Frame {
        float left, right;
    };
    Frame process(float in);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    float comb(Comb& c, float in);
    static float allPass(AllPass& a, float in);

    float feedback_, damping_;
    std::array<Comb, 4> combsL_, combsR_;
    std::array<AllPass, 2> passesL_, passesR_;
};

// The mono `dry` sound plus `wet` of its room sound, `tailSeconds` longer than the dry part.
Mono withRoom(const Mono& dry, float wet, double tailSeconds);

}  // namespace soundgen
