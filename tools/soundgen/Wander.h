#pragma once
// A value that drifts smoothly between random targets: the unsteadiness of a sizzle, a stream
// or a grumbling voice.
#include <cmath>
#include <numbers>

#include "Random.h"

namespace soundgen {

class Wander {
  public:
    Wander(Random& random, double changesPerSecond, double lo, double hi)
        : random_(random),
          step_(1.0 / changesPerSecond),
          lo_(lo),
          hi_(hi),
          from_(random.range(lo, hi)),
          to_(random.range(lo, hi)) {}

    // Call with non-decreasing times.
    double at(double t) {
        while (t >= start_ + step_) {
            start_ += step_;
            from_ = to_;
            to_ = random_.range(lo_, hi_);
        }
        const double u = (t - start_) / step_;
        const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * u);
        return from_ + (to_ - from_) * w;
    }

  private:
    Random& random_;
    double step_, lo_, hi_;
    double from_, to_;
    double start_ = 0;
};

}  // namespace soundgen
