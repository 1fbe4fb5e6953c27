/*
 * Turns one mono input into a left and right room signal, sample by sample. Each side sums four
 * combs fed with the same input, then passes the sum through two all-passes in turn. The delay
 * lines carry over between calls, so samples must arrive in time order and each separate sound
 * needs a fresh Reverb.
 */
#include "Reverb.h"

namespace soundgen {
namespace {
// Mutually prime-ish lengths (samples at 44.1 kHz) so the echoes do not pile up into a pitch.
constexpr std::array<std::size_t, 4> kCombs{1116, 1188, 1277, 1356};
constexpr std::array<std::size_t, 2> kPasses{556, 441};
constexpr std::size_t kSpread = 23;
}  // namespace

Reverb::Reverb(float feedback, float damping) : feedback_(feedback), damping_(damping) {
    for (std::size_t i = 0; i < kCombs.size(); ++i) {
        combsL_[i].line.assign(kCombs[i], 0.0f);
        combsR_[i].line.assign(kCombs[i] + kSpread, 0.0f);
    }
    for (std::size_t i = 0; i < kPasses.size(); ++i) {
        passesL_[i].line.assign(kPasses[i], 0.0f);
        passesR_[i].line.assign(kPasses[i] + kSpread, 0.0f);
    }
}

float Reverb::comb(Comb& c, float in) {
    const float out = c.line[c.at];
    // A one-pole low-pass inside the feedback path: higher damping makes the treble die away
    // sooner than the bass. The old sample is read before its slot is overwritten, so the delay is
    // the full line length.
    c.store = out * (1 - damping_) + c.store * damping_;
    c.line[c.at] = in + c.store * feedback_;
    if (++c.at == c.line.size()) c.at = 0;
    return out;
}

float Reverb::allPass(AllPass& a, float in) {
    const float delayed = a.line[a.at];
    a.line[a.at] = in + delayed * 0.5f;
    if (++a.at == a.line.size()) a.at = 0;
    return delayed - in;
}

Reverb::Frame Reverb::process(float in) {
    float l = 0, r = 0;
    for (auto& c : combsL_) l += comb(c, in);
    for (auto& c : combsR_) r += comb(c, in);
    for (auto& a : passesL_) l = allPass(a, l);
    for (auto& a : passesR_) r = allPass(a, r);
    return {l * 0.25f, r * 0.25f};
}

Mono withRoom(const Mono& dry, float wet, double tailSeconds) {
    Mono out = dry;
    out.resize(dry.size() + samplesFor(tailSeconds), 0.0f);
    Reverb room;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Reverb::Frame f = room.process(i < dry.size() ? dry[i] : 0.0f);
        out[i] += wet * 0.5f * (f.left + f.right);
    }
    return out;
}

}  // namespace soundgen
