#pragma once
// Renders `seconds` of sound by asking `sample(t)` for each sample in time order, so the lambda
// may keep oscillators, filters and noise sources as running state. The last few milliseconds
// are faded, so a part cut off while still ringing ends softly instead of with a click.
#include <algorithm>

#include "Mixing.h"
#include "Sound.h"

namespace soundgen {

template <class SampleAt>
Mono synth(double seconds, SampleAt&& sample) {
    Mono out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(timeOf(i)));
    fadeOut(out, std::min(0.01, 0.1 * seconds));
    return out;
}

}  // namespace soundgen
