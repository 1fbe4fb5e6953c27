/*
 * Renders struck tones and random crackles by adding into a buffer that starts silent. A tone sums
 * one decaying sine per mode; crackles take each pop's time, level, pitch and length from the
 * caller's Random. That generator's state carries on from draw to draw, so adding or reordering
 * draws changes the sound that follows.
 */
#include "Voices.h"

#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Mixing.h"
#include "Svf.h"
#include "Synth.h"

namespace soundgen {

Mono struck(double hz, double seconds, std::initializer_list<Partial> modes, double attack) {
    Mono out = silence(seconds);
    for (const Partial& m : modes) {
        const double f = hz * m.ratio;
        // Keeps a margin below half the sample rate, where a sine would alias to a wrong, lower
        // pitch.
        if (f >= 0.45 * kRate) continue;
        const double w = 2 * std::numbers::pi * f / kRate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            out[i] += static_cast<float>(m.amp * env::strike(t, attack, m.tau) *
                                         std::sin(w * static_cast<double>(i)));
        }
    }
    fadeOut(out, std::min(0.01, 0.1 * seconds));
    return out;
}

Mono glockBar(double hz, double tau) {
    return struck(
        hz, tau * 6,
        {{1, 1, tau}, {2.76, 0.3, tau * 0.35}, {5.4, 0.12, tau * 0.15}, {8.93, 0.05, tau * 0.08}});
}

Mono crackles(double seconds, const std::function<double(double)>& perSecond, Random& random,
              double loHz, double hiHz) {
    Mono out = silence(seconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(i);
        // One draw per sample, so a rate of 50 gives each sample a chance of 50 / kRate.
        if (random.unit() >= perSecond(t) / kRate) continue;
        const double level = std::pow(random.unit(), 2.2);
        // Spreads pitches evenly by ratio, not by hertz: between 1000 and 4000 a draw of 0.5 gives
        // 2000.
        const double hz = loHz * std::pow(hiHz / loHz, random.unit());
        const double tau = random.range(0.0006, 0.0025);
        // A fresh filter for each pop, so no ringing carries over from the one before.
        Svf filter;
        Mono pop = synth(tau * 7, [&](double u) {
            return filter.band(random.white(), hz, 1.6) * env::strike(u, 0.0002, tau);
        });
        addAt(out, pop, t, static_cast<float>(level));
    }
    // Holds the result to the requested length even if a late pop ran past it.
    out.resize(samplesFor(seconds));
    return out;
}

}  // namespace soundgen
