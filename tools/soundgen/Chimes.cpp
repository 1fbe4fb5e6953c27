#include "Chimes.h"

#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Harmony.h"
#include "Mixing.h"
#include "Oscillator.h"
#include "Random.h"
#include "Reverb.h"
#include "Svf.h"
#include "Synth.h"
#include "Voices.h"
#include "Wander.h"

namespace soundgen::chimes {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Brass-like: two slightly detuned saws through a filter that opens on the attack.
Mono brass(double hz, double gate) {
    Oscillator a, b(0.37);
    Svf filter;
    return synth(gate + 0.8, [&](double t) {
        const double vibrato = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * env::rise(t - 0.15, 0.2);
        const double x = 0.5 * a.saw(hz * 1.003 * vibrato) + 0.5 * b.saw(hz * 0.997 * vibrato);
        const double cutoff = 500 + hz * (1.6 + 4 * env::strike(t, 0.03, 0.22));
        return filter.low(x, cutoff, 0.9) * env::held(t, 0.02, gate, 0.12);
    });
}

// Soft and round, between an ocarina and a clarinet; `sag` semitones of droop by the end.
Mono softTone(double hz, double gate, double sag = 0) {
    Oscillator body, reed;
    Svf filter;
    return synth(gate + 1.0, [&](double t) {
        const double droop =
            std::pow(2.0, -sag * std::min(1.0, t / gate) * std::min(1.0, t / gate) / 12);
        const double f =
            hz * droop * (1 + 0.006 * std::sin(kTwoPi * 5 * t) * env::rise(t - 0.12, 0.25));
        const double x = 0.75 * body.triangle(f) + 0.25 * filter.low(reed.pulse(f, 0.3), 3 * f);
        return x * env::held(t, 0.045, gate, 0.16);
    });
}

// One coin's ring: a bright metal disc's modes over a tiny tick of contact.
Mono coinDing(Random& random, double hz, double tau) {
    Mono d = struck(hz, tau * 6,
                    {{1, 1, tau},
                     {2.0, 0.3, tau * 0.5},
                     {3.01, 0.25, tau * 0.3},
                     {4.16, 0.18, tau * 0.2},
                     {5.43, 0.12, tau * 0.15}},
                    0.0008);
    Svf tick;
    addAt(d,
          synth(0.006,
                [&](double t) {
                    return tick.high(random.white(), 8000) * env::strike(t, 0.0002, 0.0015);
                }),
          0.0, 0.3f);
    return d;
}

// Glitter: airy high noise flickering on and off, as light catching something shiny.
Mono glitter(Random& random, double seconds, double tau) {
    Wander flicker(random, 45, 0.0, 1.0);
    Svf air;
    return synth(seconds, [&](double t) {
        const double g = flicker.at(t);
        return air.high(random.white(), 7000) * g * g * g * env::strike(t, 0.03, tau);
    });
}

}  // namespace

Mono customerAlert() {
    auto chime = [](double hz) {
        return struck(hz, 1.3, {{1, 1, 0.28}, {2, 0.22, 0.13}, {3, 0.07, 0.07}, {4.07, 0.05, 0.04}},
                      0.002);
    };
    Mono out = chime(noteHz(79));         // G5
    addAt(out, chime(noteHz(84)), 0.14);  // up to C6
    return withRoom(out, 0.18f, 0.3);
}

Mono coin() {
    Random random(201);
    Mono out = coinDing(random, noteHz(95), 0.07);                 // B6, cut short by the next
    addAt(out, coinDing(random, noteHz(100), 0.18), 0.075, 1.0f);  // E7 rings on
    return withRoom(out, 0.12f, 0.2);
}

Mono star() {
    Random random(202);
    Oscillator whomp;
    Mono out = synth(0.12, [&](double t) {
        return whomp.sine(env::glide(t, 250, 620, 0.03)) * env::strike(t, 0.002, 0.04);
    });
    const int run[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7
    for (int i = 0; i < 5; ++i)
        addAt(out, glockBar(noteHz(run[i]), 0.14 + 0.025 * i), 0.04 * i, 0.45f + 0.06f * i);
    addAt(out, glitter(random, 0.6, 0.16), 0.05, 0.35f);
    return withRoom(out, 0.2f, 0.3);
}

Mono win() {
    Mono out;
    const int pickup[] = {72, 76, 79};  // C5 E5 G5, then everything lands together
    for (int i = 0; i < 3; ++i) addAt(out, brass(noteHz(pickup[i]), 0.085), 0.12 * i, 0.55f);
    constexpr double kLand = 0.36;
    for (int n : {72, 76, 79, 84}) addAt(out, brass(noteHz(n), 1.15), kLand, 0.4f);
    addAt(out, brass(noteHz(48), 1.15), kLand, 0.45f);  // C3 underneath
    const int sparkle[] = {96, 100, 103, 108};          // C7 E7 G7 C8
    for (int i = 0; i < 4; ++i)
        addAt(out, glockBar(noteHz(sparkle[i]), 0.35), kLand + 0.07 * i, 0.22f);
    Random random(203);
    Svf cymbal;
    addAt(out,
          synth(3.0,
                [&](double t) {
                    return cymbal.high(random.white(), 6000) * env::strike(t, 0.004, 0.5);
                }),
          kLand, 0.12f);
    return withRoom(out, 0.25f, 0.1);
}

Mono lose() {
    Mono out;
    const int fall[] = {76, 74, 72, 71};  // E5 D5 C5 B4 ...
    for (int i = 0; i < 4; ++i) addAt(out, softTone(noteHz(fall[i]), 0.24), 0.3 * i, 0.6f);
    constexpr double kRest = 1.2;
    addAt(out, softTone(noteHz(69), 0.7, 0.4), kRest, 0.7f);  // ... and settles on A4
    for (int n : {57, 60, 64}) addAt(out, softTone(noteHz(n), 0.7), kRest, 0.28f);  // A minor
    addAt(out, softTone(noteHz(45), 0.7), kRest, 0.3f);
    return withRoom(out, 0.22f, 0.1);
}

Mono reward() {
    Random random(204);
    // coins tumbling onto the pile, each landing a little sooner than the last, from the top of
    // a D major chord downwards and back up
    const int pitches[] = {98, 93, 97, 90, 95, 98, 102, 97, 100};  // D7 A6 C#7 F#6 B6 ...
    Mono out;
    double at = 0, gap = 0.075;
    for (int i = 0; i < 9; ++i) {
        const double tau = 0.05 + 0.012 * i;
        addAt(out, coinDing(random, noteHz(pitches[i]), tau), at,
              static_cast<float>(random.range(0.5, 0.8)));
        at += gap;
        gap *= 0.9;
    }
    // then a bell rings out over the pile: D6 with its fifth and octave
    constexpr double kBell = 0.5;
    const int bell[] = {86, 93, 98};
    const float bellLevel[] = {0.6f, 0.35f, 0.3f};
    for (int i = 0; i < 3; ++i)
        addAt(out,
              struck(noteHz(bell[i]), 1.6,
                     {{1, 1, 0.42}, {2, 0.28, 0.2}, {3, 0.1, 0.1}, {4.2, 0.06, 0.05}}, 0.002),
              kBell, bellLevel[i]);
    addAt(out, glitter(random, 0.8, 0.25), kBell, 0.25f);
    return withRoom(out, 0.2f, 0.4);
}

Mono unlock() {
    Random random(205);
    // a quick rising glockenspiel run up a G major chord with air swelling under it ...
    const int run[] = {79, 83, 86, 91, 95, 98};  // G5 B5 D6 G6 B6 D7
    Mono out;
    for (int i = 0; i < 6; ++i)
        addAt(out, glockBar(noteHz(run[i]), 0.15 + 0.02 * i), 0.045 * i, 0.3f + 0.05f * i);
    Svf swell;
    constexpr double kRise = 0.3;
    addAt(out,
          synth(kRise + 0.05,
                [&](double t) {
                    return swell.band(random.white(), 900 * std::pow(6.0, t / kRise), 1.5) *
                           env::bump(t, kRise + 0.05);
                }),
          0.0, 0.25f);
    // ... landing on a short bright brass chord, G major, with glitter over it
    constexpr double kLand = 0.28;
    for (int n : {67, 71, 74, 79}) addAt(out, brass(noteHz(n), 0.42), kLand, 0.3f);
    addAt(out, brass(noteHz(55), 0.42), kLand, 0.3f);      // G3 underneath
    addAt(out, glockBar(noteHz(103), 0.3), kLand, 0.35f);  // G7 on top
    addAt(out, glitter(random, 0.7, 0.2), kLand, 0.3f);
    return withRoom(out, 0.22f, 0.3);
}

}  // namespace soundgen::chimes
