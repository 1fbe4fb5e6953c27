#pragma once
// Amplitude shapes as plain functions of time in seconds. Every attack is a smooth ramp, never a
// step, so no clip starts with a click.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen::env {

// 0 -> 1 over `seconds` on a raised-cosine curve.
inline double rise(double t, double seconds) {
    if (t <= 0) return 0;
    if (t >= seconds) return 1;
    const double s = std::sin(0.5 * std::numbers::pi * t / seconds);
    return s * s;
}

// Smooth attack, then exponential decay with time constant `tau`.
inline double strike(double t, double attack, double tau) {
    if (t < 0) return 0;
    return rise(t, attack) * std::exp(-std::max(0.0, t - attack) / tau);
}

// Held note: smooth attack, level 1 until `gate`, then exponential release.
inline double held(double t, double attack, double gate, double release) {
    if (t < 0) return 0;
    const double a = rise(t, attack);
    return t < gate ? a : a * std::exp(-(t - gate) / release);
}

// A bump that rises and falls back to 0 over `seconds` (whooshes, swells).
inline double bump(double t, double seconds) {
    if (t <= 0 || t >= seconds) return 0;
    const double s = std::sin(std::numbers::pi * t / seconds);
    return s * s;
}

// Exponential glide from `from` to `to` with time constant `tau` (pitch drops and sweeps).
inline double glide(double t, double from, double to, double tau) {
    return to + (from - to) * std::exp(-std::max(0.0, t) / tau);
}

}  // namespace soundgen::env
