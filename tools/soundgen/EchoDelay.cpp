/*
 * Feeds input to the left line, left output to the right line and the darkened right output back
 * to the left, so repeats alternate sides one delay apart.
 */
#include "EchoDelay.h"

#include <algorithm>

namespace soundgen {

// At least one sample, so at_ has a slot to read even for a zero delay.
EchoDelay::EchoDelay(std::size_t delaySamples, float feedback)
    : left_(std::max<std::size_t>(delaySamples, 1), 0.0f),
      right_(std::max<std::size_t>(delaySamples, 1), 0.0f),
      feedback_(feedback) {}

EchoDelay::Frame EchoDelay::process(float in) {
    const float outL = left_[at_];
    const float outR = right_[at_];
    tone_ += 0.35f * (outR - tone_);  // darkens each trip round
    left_[at_] = in + tone_ * feedback_;
    right_[at_] = outL;
    if (++at_ == left_.size()) at_ = 0;
    return {outL, outR};
}

}  // namespace soundgen
