#include "Instruments.h"

#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Mixing.h"
#include "Oscillator.h"
#include "Random.h"
#include "Svf.h"
#include "Synth.h"
#include "Voices.h"

namespace soundgen::band {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// After the gate closes a damper comes down: ring on for `tau` more.
double damped(double t, double gate, double tau) {
    return t < gate ? 1.0 : std::exp(-(t - gate) / tau);
}

Mono tick(Random& random, double cutoff, double tau) {
    Svf filter;
    return synth(tau * 6, [&](double t) {
        return filter.low(random.white(), cutoff) * env::strike(t, 0.0002, tau);
    });
}

}  // namespace

Mono marimba(double hz, double, float velocity) {
    const double ring = 0.3 * std::pow(523.0 / hz, 0.4);  // lower bars ring longer
    Mono out = struck(hz, ring * 6,
                      {{1, 1, ring}, {3.93, 0.12 + 0.15 * velocity, 0.045}, {9.2, 0.03, 0.012}});
    Random random(301);
    addAt(out, tick(random, 3000, 0.002), 0.0, 0.08f);
    return out;
}

Mono glockenspiel(double hz, double, float) {
    return glockBar(hz, 0.45);
}

Mono vibraphone(double hz, double gate, float velocity) {
    Mono out = struck(hz, gate + 1.0,
                      {{1, 1, 1.5}, {4.0, 0.1 + 0.15 * velocity, 0.25}, {10.0, 0.04, 0.06}}, 0.002);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        const double tremolo = 1 - 0.28 * (0.5 + 0.5 * std::sin(kTwoPi * 5.2 * t));
        out[i] *= static_cast<float>(tremolo * damped(t, gate + 0.08, 0.16));
    }
    return out;
}

Mono electricPiano(double hz, double gate, float velocity) {
    // two-operator FM: the modulator's bite fades quickly, leaving a round bell-like tone
    double carrier = 0, modulator = 0;
    return synth(gate + 0.7, [&](double t) {
        const double index = 0.25 + 1.6 * velocity * std::exp(-t / 0.28);
        const double s = std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator));
        carrier += hz / kRate;
        modulator += hz / kRate;
        carrier -= std::floor(carrier);
        modulator -= std::floor(modulator);
        return s * env::strike(t, 0.002, 1.4) * damped(t, gate, 0.11);
    });
}

Mono pluckChord(double hz, double gate, float velocity) {
    Oscillator a, b(0.41);
    Svf filter;
    return synth(gate + 0.3, [&](double t) {
        const double x = 0.5 * a.saw(hz * 1.004) + 0.5 * b.saw(hz * 0.996);
        const double cutoff = 700 + (1500 + 2000 * velocity) * env::strike(t, 0.002, 0.06);
        return filter.low(x, cutoff, 1.0) * env::strike(t, 0.003, 0.25) * damped(t, gate, 0.04);
    });
}

Mono synthBass(double hz, double gate, float velocity) {
    Oscillator saw, sub;
    Svf filter;
    return synth(gate + 0.25, [&](double t) {
        const double cutoff = 170 + (700 + 900 * velocity) * env::strike(t, 0.002, 0.07);
        const double x = 0.55 * filter.low(saw.saw(hz), cutoff, 1.4) + 0.6 * sub.sine(hz);
        return x * env::held(t, 0.004, gate, 0.03) * (0.65 + 0.35 * std::exp(-t / 0.15));
    });
}

Mono uprightBass(double hz, double gate, float velocity) {
    double phase = 0;
    Mono out = synth(gate + 0.4, [&](double t) {
        const double p = kTwoPi * phase;
        phase +=
            hz * (1 + 0.012 * std::exp(-t / 0.03)) / kRate;  // the string settles after the pluck
        const double x = std::sin(p) +
                         (0.3 + 0.25 * velocity) * std::exp(-t / 0.25) * std::sin(2 * p) +
                         0.2 * std::exp(-t / 0.12) * std::sin(3 * p) +
                         0.08 * std::exp(-t / 0.06) * std::sin(4 * p);
        return x * env::strike(t, 0.005, 0.9) * damped(t, gate, 0.07);
    });
    Random random(302);
    addAt(out, tick(random, 400, 0.012), 0.0, 0.5f);
    return out;
}

Mono kick(double, double, float) {
    Oscillator osc;
    Mono out = synth(0.9, [&](double t) {
        return osc.sine(env::glide(t, 150, 48, 0.032)) * env::strike(t, 0.001, 0.17);
    });
    Random random(303);
    addAt(out, tick(random, 2500, 0.003), 0.0, 0.3f);
    return out;
}

Mono snare(double, double, float velocity) {
    Random random(304);
    Oscillator drum;
    Svf body, sizzle;
    return synth(0.7, [&](double t) {
        const double tone = drum.sine(env::glide(t, 240, 185, 0.02)) * env::strike(t, 0.001, 0.05);
        const double n = random.white();
        const double wires =
            (body.band(n, 1900, 0.7) + (0.3 + 0.3 * velocity) * sizzle.high(n, 5000)) *
            env::strike(t, 0.001, 0.12);
        return 0.5 * tone + wires;
    });
}

Mono closedHat(double, double, float) {
    Random random(305);
    Svf filter;
    return synth(0.15, [&](double t) {
        return filter.high(random.white(), 7500) * env::strike(t, 0.0005, 0.028);
    });
}

Mono openHat(double, double, float) {
    Random random(306);
    Svf filter;
    return synth(1.0, [&](double t) {
        return filter.high(random.white(), 7000) * env::strike(t, 0.001, 0.16);
    });
}

Mono brush(double, double, float) {
    Random random(307);
    Svf filter;
    return synth(0.35, [&](double t) {
        return filter.band(random.white(), 3500, 0.6) * env::strike(t, 0.006, 0.09);
    });
}

Mono ride(double, double, float velocity) {
    // a soft wash of noise plus a short cluster of inharmonic modes for the stick's "ping"; a
    // single long mode would hang over the whole tune as a whistle
    Random random(308);
    Svf high, low;
    Mono out = synth(1.6, [&](double t) {
        return low.low(high.high(random.white(), 4500), 11000) * env::strike(t, 0.001, 0.26);
    });
    addAt(out,
          struck(2950, 0.8,
                 {{1, 0.1, 0.12},
                  {1.34, 0.09, 0.1},
                  {1.53, 0.08, 0.09},
                  {1.87, 0.07, 0.08},
                  {2.21, 0.06, 0.06},
                  {2.6, 0.05, 0.05}}),
          0.0, 0.5f + 0.4f * velocity);
    return out;
}

}  // namespace soundgen::band
