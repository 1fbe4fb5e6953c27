#pragma once
// State-variable filter (trapezoidal form): stays stable while its cutoff moves every sample,
// which is what sweeps, whooshes and filter envelopes need.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Sound.h"

namespace soundgen {

class Svf {
  public:
    struct Out {
        float low, band, high;
    };

    Out process(float in, double cutoffHz, double q) {
        const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
        const double g = std::tan(std::numbers::pi * fc / kRate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = in - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        // Band-pass scaled to unity at the centre so that q changes width, not level.
        return {static_cast<float>(v2), static_cast<float>(k * v1),
                static_cast<float>(in - k * v1 - v2)};
    }
    float low(float in, double hz, double q = 0.707) { return process(in, hz, q).low; }
    float band(float in, double hz, double q) { return process(in, hz, q).band; }
    float high(float in, double hz, double q = 0.707) { return process(in, hz, q).high; }

  private:
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace soundgen
