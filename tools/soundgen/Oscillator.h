#pragma once
// One phase accumulator with the usual shapes, all centred on zero. Saw and pulse are band-limited
// (polyBLEP) so high notes do not alias into whistles; the frequency may change on every sample.
#include <cmath>
#include <numbers>

#include "Sound.h"

namespace soundgen {

class Oscillator {
  public:
    explicit Oscillator(double startPhase = 0) : phase_(startPhase) {}

    float sine(double hz) {
        return static_cast<float>(std::sin(2 * std::numbers::pi * advance(hz)));
    }
    float saw(double hz) {
        const double dt = hz / kRate;
        const double p = advance(hz);
        return static_cast<float>(2 * p - 1 - blep(p, dt));
    }
    float pulse(double hz, double width = 0.5) {
        const double dt = hz / kRate;
        const double p = advance(hz);
        double v = p < width ? 1.0 : -1.0;
        v += blep(p, dt);
        v -= blep(std::fmod(p + 1 - width, 1.0), dt);
        return static_cast<float>(v - (2 * width - 1));  // centred: a narrow pulse carries no DC
    }
    float triangle(double hz) {
        const double p = advance(hz);
        return static_cast<float>(1 - 4 * std::abs(p - 0.5));
    }

  private:
    // Returns the phase of this sample, then moves on.
    double advance(double hz) {
        const double p = phase_;
        phase_ += hz / kRate;
        phase_ -= std::floor(phase_);
        return p;
    }
    static double blep(double p, double dt) {
        if (dt <= 0) return 0;
        if (p < dt) {
            const double x = p / dt;
            return x + x - x * x - 1;
        }
        if (p > 1 - dt) {
            const double x = (p - 1) / dt;
            return x * x + x + x + 1;
        }
        return 0;
    }
    double phase_;
};

}  // namespace soundgen
