/*
 * Places, shapes, measures and scales sample buffers, mostly in place. The two adders differ at
 * the buffer's end: addAt grows it, addWrapped folds back to the start. Trimming and scaling take
 * one peak over both channels, so left and right stay aligned and balanced.
 */
#include "Mixing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelope.h"

namespace soundgen {

Mono silence(double seconds) {
    return Mono(samplesFor(seconds), 0.0f);
}

void addAt(Mono& into, const Mono& part, double atSeconds, float gain) {
    const std::size_t start = samplesFor(atSeconds);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) into[start + i] += gain * part[i];
}

void addWrapped(Mono& loop, const Mono& part, std::size_t atSample, float gain) {
    // The modulo below needs a non-empty loop. A part longer than the loop keeps wrapping and adds
    // onto itself.
    if (loop.empty()) return;
    std::size_t at = atSample % loop.size();
    for (float s : part) {
        loop[at] += gain * s;
        if (++at == loop.size()) at = 0;
    }
}

void fadeIn(Mono& sound, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), sound.size());
    for (std::size_t i = 0; i < n; ++i)
        sound[i] *= static_cast<float>(env::rise(static_cast<double>(i), static_cast<double>(n)));
}

void fadeOut(Mono& sound, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), sound.size());
    const std::size_t first = sound.size() - n;
    // Mirrors fadeIn: the ramp index counts down and reaches 0 on the last sample.
    for (std::size_t i = 0; i < n; ++i)
        sound[first + i] *=
            static_cast<float>(env::rise(static_cast<double>(n - 1 - i), static_cast<double>(n)));
}

void trimTail(Sound& sound, double belowPeakDb) {
    const float threshold = peakOf(sound) * static_cast<float>(std::pow(10.0, belowPeakDb / 20.0));
    // The right channel is scanned only down to the cut found in the left, so the later of the two
    // wins. A silent clip has nothing above its zero threshold and ends up empty.
    std::size_t keep = 0;
    for (const Mono* channel : {&sound.left, &sound.right})
        for (std::size_t i = channel->size(); i > keep; --i)
            if (std::abs((*channel)[i - 1]) > threshold) {
                keep = i;
                break;
            }
    sound.left.resize(std::min(sound.left.size(), keep));
    if (sound.stereo()) sound.right.resize(sound.left.size());
}

float peakOf(const Mono& sound) {
    float peak = 0;
    for (float s : sound) peak = std::max(peak, std::abs(s));
    return peak;
}

float peakOf(const Sound& sound) {
    return std::max(peakOf(sound.left), peakOf(sound.right));
}

double rmsOf(const Mono& sound) {
    if (sound.empty()) return 0;
    double sum = 0;
    for (float s : sound) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(sound.size()));
}

void normaliseTo(Sound& sound, double dbfs) {
    const float peak = peakOf(sound);
    if (peak <= 0) return;
    const auto gain = static_cast<float>(std::pow(10.0, dbfs / 20.0) / peak);
    for (float& s : sound.left) s *= gain;
    for (float& s : sound.right) s *= gain;
}

Mono joinLoop(const Mono& raw, std::size_t loopSamples) {
    Mono loop(raw.begin(),
              raw.begin() + static_cast<std::ptrdiff_t>(std::min(raw.size(), loopSamples)));
    // Zero when raw is no longer than the loop; otherwise loop.size() equals loopSamples, so the
    // reads past it stay inside raw.
    const std::size_t overlap = std::min(raw.size() - loop.size(), loop.size());
    for (std::size_t i = 0; i < overlap; ++i) {
        const double x =
            0.5 * std::numbers::pi * (static_cast<double>(i) + 0.5) / static_cast<double>(overlap);
        // At i = 0 the cosine is nearly 1, so the head starts almost as raw[loopSamples], the
        // sample that followed the loop's last one.
        loop[i] = static_cast<float>(loop[i] * std::sin(x) + raw[loopSamples + i] * std::cos(x));
    }
    return loop;
}

}  // namespace soundgen
