/*
 * Builds kitchen and interface effects from short synthesised parts: filtered noise for air, fat
 * and water, gliding sines for pops, struck partials for wood and metal. synth turns a function of
 * time in seconds into samples, and that function keeps its oscillators and filters outside
 * itself, so their state runs on from sample to sample. addAt then mixes further parts into the
 * first one at a start time in seconds. Each effect seeds its own Random with a different number.
 */
#include "Foley.h"

#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Mixing.h"
#include "Oscillator.h"
#include "Random.h"
#include "Svf.h"
#include "Synth.h"
#include "Voices.h"
#include "Wander.h"

namespace soundgen::foley {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-passed noise whose centre follows `centreAt(t)`, shaped by `levelAt(t)`.
template <class Centre, class Level>
Mono sweptNoise(double seconds, Random& random, double q, Centre centreAt, Level levelAt) {
    // One filter serves the whole clip, since a new one per sample would have no past to work
    // from. Both callbacks get the time from the start of this clip, not of the effect it is mixed
    // into.
    Svf filter;
    return synth(seconds, [&](double t) {
        return filter.band(random.white(), centreAt(t), q) * levelAt(t);
    });
}

// A rounded "bop": a sine that starts high and drops (or rises) quickly to its resting pitch.
Mono bop(double fromHz, double toHz, double glideTau, double decayTau) {
    // Seven decay constants leave about 0.001 of the peak, so the clip can stop there without a
    // click. With decayTau 0.03, as in place(), that is 0.21 s.
    Oscillator osc;
    return synth(decayTau * 7, [&](double t) {
        return osc.sine(env::glide(t, fromHz, toHz, glideTau)) * env::strike(t, 0.0008, decayTau);
    });
}

}  // namespace

Mono place() {
    Random random(101);
    Mono out = bop(640, 210, 0.013, 0.03);
    // the hollow knock of a wooden board under the pop
    addAt(out, struck(720, 0.12, {{1, 0.5, 0.016}, {2.31, 0.3, 0.009}, {4.05, 0.15, 0.004}}), 0.0,
          0.8f);
    // The tick gives the contact its hard edge. Its decay of 1.2 ms fits about eight times into
    // the 10 ms clip, so it ends in near silence.
    Svf tickFilter;
    addAt(out,
          synth(0.01,
                [&](double t) {
                    return tickFilter.high(random.white(), 3500) * env::strike(t, 0.0002, 0.0012);
                }),
          0.0, 0.25f);
    return out;
}

Mono click() {
    Random random(102);
    Oscillator osc;
    Oscillator body;
    Svf tickFilter;
    // The tone decays slowest, at 8 ms, so 0.06 s is over seven of its time constants and all
    // three layers have faded by the end.
    return synth(0.06, [&](double t) {
        const double tone =
            osc.sine(env::glide(t, 3300, 1550, 0.003)) * env::strike(t, 0.0004, 0.008);
        const double plastic = body.sine(760) * env::strike(t, 0.0005, 0.005);
        const double tick = tickFilter.high(random.white(), 5000) * env::strike(t, 0.0001, 0.0012);
        return 0.7 * tone + 0.35 * plastic + 0.4 * tick;
    });
}

Mono sizzle() {
    constexpr double kLoop = 1.8;
    constexpr double kOverlap = 0.3;
    // Renders 2.1 s for a 1.8 s loop, which leaves joinLoop 0.3 s of further sound beyond the loop
    // length.
    const double total = kLoop + kOverlap;
    Random random(103);
    Wander swell(random, 7, 0.55, 1.0);
    Wander bubbling(random, 18, 0.0, 1.0);
    Svf airHigh, airLow, fat;
    Mono out = synth(total, [&](double t) {
        const double hiss = airLow.low(airHigh.high(random.white(), 2800), 10000) * swell.at(t);
        const double b = bubbling.at(t);
        // Squaring the wander pushes middling values down and leaves peaks alone: 0.5 becomes 0.25
        // while 1 stays 1, so the fat surges rather than hums.
        const double fry = fat.band(random.white(), 1300, 0.9) * b * b;
        return 0.3 * hiss + 0.18 * fry;
    });
    // crackles takes its rate as a function of time. A loop needs a constant one, or its end would
    // be busier or sparser than its start.
    auto steady = [](double perSecond) { return [perSecond](double) { return perSecond; }; };
    const Mono spitting = crackles(total, steady(110), random, 1800, 8500);
    const Mono popping = crackles(total, steady(9), random, 650, 2400);
    addAt(out, spitting, 0.0, 0.9f);
    addAt(out, popping, 0.0, 1.6f);
    // Brings the clip back to exactly loop plus overlap, whatever length the crackles left it at.
    out.resize(samplesFor(total));
    return joinLoop(out, samplesFor(kLoop));
}

Mono burn() {
    Random random(104);
    Wander fizz(random, 35, 0.25, 1.0);
    // a low, dying fizzle with the last few pops of fat in it; only a breath of steam on top
    Mono out = sweptNoise(
        1.1, random, 1.4, [](double t) { return env::glide(t, 1300, 280, 0.3); },
        [&](double t) { return 0.7 * env::strike(t, 0.02, 0.33) * fizz.at(t); });
    Svf steamHigh, steamLow;
    addAt(out,
          synth(0.8,
                [&](double t) {
                    return steamLow.low(steamHigh.high(random.white(), 2500), 7000) *
                           env::strike(t, 0.02, 0.14);
                }),
          0.0, 0.1f);
    // The rate starts at 120 and is down to about 3 by 0.9 s, so the pops thin out along with the
    // fizzle.
    auto dyingAway = [](double t) { return 120 * std::exp(-t / 0.25); };
    const Mono lastPops = crackles(0.9, dyingAway, random, 500, 2600);
    addAt(out, lastPops, 0.0, 0.6f);

    // "uh-oh": a short high syllable, then a longer low one that sags at the end
    struct Syllable {
        double start, length, fromHz, toHz;
    };
    const Syllable syllables[] = {{0.16, 0.15, 440.0, 430.0}, {0.36, 0.42, 370.0, 320.0}};
    for (const Syllable& s : syllables) {
        // Fresh oscillators and a fresh filter for each syllable, so the second carries nothing
        // over from the first.
        Oscillator reed, round;
        Svf tone;
        addAt(out,
              synth(s.length + 0.25,
                    [&](double t) {
                        // Stops at 1 because the clip runs 0.25 s past the syllable for its
                        // release, and the pitch must rest at toHz there. Squared below, it saves
                        // most of the drop for the end: halfway through the second syllable the
                        // pitch has gone from 370 to only 357.5 Hz, on its way to 320.
                        const double sag = std::min(1.0, t / s.length);
                        // The 6 Hz vibrato waits 0.08 s and takes another 0.1 s to reach full
                        // depth, so the 0.15 s first syllable stays nearly straight and the long
                        // one wavers.
                        const double hz =
                            (s.fromHz + (s.toHz - s.fromHz) * sag * sag) *
                            (1 + 0.008 * std::sin(kTwoPi * 6 * t) * env::rise(t - 0.08, 0.1));
                        const double x = 0.6 * tone.low(reed.pulse(hz, 0.32), 1500, 0.8) +
                                         0.5 * round.triangle(hz);
                        return x * env::held(t, 0.018, s.length, 0.045);
                    }),
              s.start, 0.5f);
    }
    return out;
}

Mono pour() {
    constexpr double kLength = 1.1;
    Random random(105);
    Wander flow(random, 11, 0.7, 1.0);
    Svf mouth, second, splash;
    // the cup's air column shortens as it fills, so the ringing pitch climbs
    Mono out = synth(kLength, [&](double t) {
        // Climbs 1.15 octaves over the clip, from 620 to about 1376 Hz, by equal ratios in equal
        // times.
        const double hz = 620 * std::pow(2.0, 1.15 * t / kLength);
        // One noise sample drives all three filters, so ring and spray belong to the same stream
        // of water. Drawing one for each would make them separate sounds.
        const double n = random.white();
        const double ring = mouth.band(n, hz, 4.5) + 0.5 * second.band(n, hz * 2.3, 5);
        const double spray = splash.low(n, 4500) * 0.12;
        return (ring + spray) * flow.at(t) * env::held(t, 0.06, kLength - 0.2, 0.06);
    });
    // bubbles: each a tiny sine whose pitch rises as it rings out
    for (double t = random.range(0.0, 0.04); t < kLength - 0.15; t += random.range(0.012, 0.055)) {
        // Later bubbles start higher, following the filling cup: 1.3 times the drawn pitch at 0.55
        // s. Within its own clip each one then climbs to 1.9 times its starting pitch.
        const double hz = random.range(850, 1700) * (1 + 0.6 * t / kLength);
        const double tau = random.range(0.004, 0.009);
        Oscillator osc;
        addAt(out,
              synth(tau * 6,
                    [&](double u) {
                        return osc.sine(hz * (1 + 0.9 * u / (tau * 6))) *
                               env::strike(u, 0.0008, tau);
                    }),
              t, static_cast<float>(random.range(0.12, 0.35)));
    }
    // The last bubble starts before 0.95 s and lasts at most 0.054 s, so this cuts none of them.
    // The fade must come after it, so that it lands on the real end of the clip.
    out.resize(samplesFor(kLength));
    fadeOut(out, 0.12);
    return out;
}

Mono trash() {
    Random random(106);
    constexpr double kHit = 0.17;
    Mono out = sweptNoise(
        0.2, random, 1.4, [](double t) { return 2400 - 1700 * t / 0.2; },
        [](double t) { return 0.35 * env::bump(t, 0.2); });
    // The swish peaks at 0.1 s and reaches zero at 0.2 s. Landing at 0.17 s puts the thump under
    // its tail, with no gap between throw and hit.
    addAt(out, bop(165, 55, 0.035, 0.085), kHit, 0.9f);
    Svf thumpFilter;
    addAt(out,
          synth(0.1,
                [&](double t) {
                    return thumpFilter.low(random.white(), 350) * env::strike(t, 0.001, 0.02);
                }),
          kHit, 0.8f);
    // the tin bin: one clank and two smaller rattles as the lid settles
    const double clankAt[] = {kHit, kHit + 0.13, kHit + 0.2};
    const double clankHz[] = {380, 412, 396};
    const float clankLevel[] = {0.45f, 0.22f, 0.1f};
    // The three arrays are read in step, one entry per clank. The gaps shrink from 0.13 to 0.07 s
    // and the levels roughly halve, as a settling lid would, and the slightly different pitches
    // keep the rattles from sounding like copies.
    for (int i = 0; i < 3; ++i)
        addAt(out,
              struck(clankHz[i], 0.45,
                     {{1, 0.5, 0.09},
                      {2.32, 0.4, 0.07},
                      {3.76, 0.3, 0.05},
                      {5.13, 0.2, 0.035},
                      {6.91, 0.1, 0.02}}),
              clankAt[i], clankLevel[i]);
    return out;
}

Mono serve() {
    Random random(107);
    constexpr double kWhoosh = 0.24;
    // The centre rises by equal ratios, from 500 to 3000 Hz, passing about 1225 Hz halfway. The
    // pop comes in at 0.19 s, before this air has died at 0.24 s.
    Mono out = sweptNoise(
        kWhoosh, random, 2.2, [](double t) { return 500 * std::pow(6.0, t / kWhoosh); },
        [](double t) { return 0.5 * env::bump(t, kWhoosh); });
    Oscillator pop, pop2;
    addAt(out,
          synth(0.25,
                [&](double t) {
                    const double hz = env::glide(t, 380, 1100, 0.012);
                    return (pop.sine(hz) + 0.2 * pop2.sine(2 * hz)) * env::strike(t, 0.001, 0.035);
                }),
          0.19, 0.9f);
    addAt(out, struck(2093, 0.3, {{1, 0.25, 0.1}, {2.76, 0.08, 0.035}}), 0.2, 0.7f);
    return out;
}

Mono angry() {
    Random random(108);
    Wander shake(random, 25, -0.035, 0.035);
    struct Syllable {
        double start, length, fromHz, toHz;
    };
    const Syllable syllables[] = {{0.0, 0.22, 165.0, 138.0}, {0.28, 0.36, 150.0, 104.0}};
    // One voice and one set of filters carry both syllables, so the waveform runs on unbroken from
    // the first into the second.
    Oscillator voice;
    Svf formant1, formant2, chest;
    return synth(0.8, [&](double t) {
        double level = 0, hz = 110;
        // Syllables overlap while the first releases: levels add up, but the pitch is that of the
        // last active entry, so the table must stay in order of start. At 0.3 s the first still
        // adds about 0.14 while the pitch is already the second's, about 147 Hz before the shake.
        for (const Syllable& s : syllables) {
            const double u = t - s.start;
            if (u < 0 || u > s.length + 0.2) continue;
            level += env::held(u, 0.02, s.length, 0.04);
            hz = s.fromHz + (s.toHz - s.fromHz) * std::min(1.0, u / s.length);
        }
        hz *= 1 + shake.at(t);
        // Swings the level between 0.55 and 1, 31 times a second: a roughness that never cuts the
        // voice off.
        const double growl = 1 - 0.45 * (0.5 + 0.5 * std::sin(kTwoPi * 31 * t));
        const double x = voice.saw(hz);
        // The bands stay at fixed frequencies while the pitch falls, which makes the buzz sound
        // like a throat rather than a falling tone.
        const double y =
            formant1.band(x, 560, 3) + 0.6 * formant2.band(x, 1150, 4) + 0.5 * chest.low(x, 800);
        return y * level * growl;
    });
}

Mono popup() {
    Random random(109);
    constexpr double kAir = 0.12;
    // a breath of air rising as the panel grows, then a soft round pop as it settles
    Mono out = sweptNoise(
        kAir, random, 1.6, [](double t) { return 800 * std::pow(4.0, t / kAir); },
        [](double t) { return 0.3 * env::bump(t, kAir); });
    Oscillator pop, overtone;
    addAt(out,
          synth(0.22,
                [&](double t) {
                    // Pitch rises into place instead of dropping, and the 3 ms attack, three times
                    // that of serve(), keeps the onset soft.
                    const double hz = env::glide(t, 320, 760, 0.018);
                    return (pop.sine(hz) + 0.12 * overtone.sine(2 * hz)) *
                           env::strike(t, 0.003, 0.045);
                }),
          0.085, 0.85f);
    return out;
}

Mono whoosh() {
    Random random(110);
    constexpr double kLength = 0.2;
    // air past the edge of the screen: a soft band of noise sweeping down, swelling early and
    // trailing off, with a little low body so it is not just hiss
    auto level = [](double t) {
        // The square root runs the bump fast at first and slowly later, so its peak comes at a
        // quarter of the length, 0.05 s, and it still reaches zero at 0.2 s.
        const double u = t / kLength;
        return env::bump(std::sqrt(u) * kLength, kLength);
    };
    Mono out = sweptNoise(
        kLength, random, 1.2, [](double t) { return 3200 * std::pow(0.25, t / kLength); },
        [&](double t) { return 0.5 * level(t); });
    // Uses the same level curve as the hiss, so both layers swell and vanish together.
    addAt(out,
          sweptNoise(
              kLength, random, 0.9, [](double t) { return 700 * std::pow(0.5, t / kLength); },
              [&](double t) { return 0.3 * level(t); }),
          0.0);
    return out;
}

}  // namespace soundgen::foley
