#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

Mono ukulele(double hz, double gate, float velocity) {
    // Karplus-Strong: a burst of noise circulating in a delay line one period long, the two-point
    // average in the loop taking a little more brightness out on every pass, as a nylon string
    // does. The read position is fractional so the string is in tune at every pitch.
    Random random(309);
    const double delay = kRate / hz - 0.5;            // the average adds half a sample of its own
    const double loss = std::exp(-1.0 / (hz * 0.9));  // about 0.9 s to fall by e
    std::vector<double> line(static_cast<std::size_t>(delay) + 4, 0.0);
    std::size_t write = 0;
    auto tap = [&](double back) {
        const double at = static_cast<double>(write) + static_cast<double>(line.size()) - back;
        const auto whole = static_cast<std::size_t>(at);
        const double frac = at - static_cast<double>(whole);
        return (1 - frac) * line[whole % line.size()] + frac * line[(whole + 1) % line.size()];
    };
    Svf pick;
    const std::size_t burst = samplesFor(1.0 / hz);
    const double pickCutoff = 1800 + 3500 * velocity;  // harder strums are brighter
    std::size_t i = 0;
    Mono out = synth(gate + 0.35, [&](double t) {
        // the burst swells and fades like the flesh of a thumb rather than a plectrum's snap
        const double excite = i < burst ? pick.low(random.white(), pickCutoff) *
                                              std::sin(std::numbers::pi * static_cast<double>(i) /
                                                       static_cast<double>(burst))
                                        : 0.0;
        ++i;
        const double y = excite + loss * 0.5 * (tap(delay) + tap(delay + 1));
        line[write] = y;
        write = (write + 1) % line.size();
        return y * damped(t, gate, 0.06);
    });
    // the burst is not zero-mean and the loop keeps DC, so take it out
    Svf dc;
    for (float& s : out) s = dc.high(s, 60);
    return out;
}

Mono flute(double hz, double gate, float velocity) {
    // mostly the fundamental with a little octave and twelfth, a chiff of breath on the attack
    // and a vibrato that only comes in once the note has settled
    Random random(310);
    Oscillator fundamental, octave, twelfth;
    Svf breath;
    return synth(gate + 0.4, [&](double t) {
        const double f = hz * (1 + 0.0045 * std::sin(kTwoPi * 5.3 * t) * env::rise(t - 0.2, 0.25));
        const double tone = fundamental.sine(f) + (0.14 + 0.1 * velocity) * octave.sine(2 * f) +
                            0.05 * twelfth.sine(3 * f);
        const double air = breath.band(random.white(), std::min(3 * hz, 6000.0), 1.1) *
                           (0.5 * env::strike(t, 0.004, 0.03) + 0.05);
        return (tone + air) * env::held(t, 0.02, gate, 0.07);
    });
}

Mono musicBox(double hz, double, float velocity) {
    // a steel tine clamped at one end: its overtones sit far above the note (6.27 and 17.55
    // times), which is what sets it apart from the bars of a glockenspiel or marimba
    Mono out =
        struck(hz, 1.6, {{1, 1, 0.45}, {6.27, 0.12 + 0.18 * velocity, 0.035}, {17.55, 0.04, 0.008}},
               0.001);
    Random random(313);
    addAt(out, tick(random, 6000, 0.0008), 0.0, 0.06f);
    return out;
}

Mono roundBass(double hz, double gate, float velocity) {
    Oscillator body, edge;
    return synth(gate + 0.25, [&](double t) {
        const double x =
            body.sine(hz) + (0.25 + 0.25 * velocity) * std::exp(-t / 0.09) * edge.triangle(2 * hz);
        return x * env::strike(t, 0.004, 0.7) * damped(t, gate, 0.035);
    });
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

Mono shaker(double, double, float velocity) {
    // seeds rattling in a gourd: brighter and quicker to speak than a brush, softer than a hat
    Random random(311);
    Svf high, low;
    return synth(0.14, [&](double t) {
        return low.low(high.high(random.white(), 4800), 11000) *
               env::strike(t, 0.012 - 0.006 * velocity, 0.026);
    });
}

Mono fingerSnap(double, double, float) {
    Random random(312);
    Svf crack, palm;
    return synth(0.2, [&](double t) {
        const double n = random.white();
        return crack.band(n, 2700, 2.0) * env::strike(t, 0.0004, 0.011) +
               0.5 * palm.band(n, 1150, 2.5) * env::strike(t, 0.001, 0.045);
    });
}

}  // namespace soundgen::band
