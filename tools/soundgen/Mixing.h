#pragma once
// Buffer arithmetic shared by every clip: placing parts in time, fades, levels, loop joins.
#include <cstddef>

#include "Sound.h"

namespace soundgen {

Mono silence(double seconds);

// Adds `part` into `into` starting at `atSeconds`, growing `into` when the part runs past its end.
void addAt(Mono& into, const Mono& part, double atSeconds, float gain = 1.0f);

// Adds `part` into a loop of fixed length: whatever runs past the end comes back in at the start,
// exactly as it sounds when the loop repeats.
void addWrapped(Mono& loop, const Mono& part, std::size_t atSample, float gain = 1.0f);

void fadeIn(Mono& sound, double seconds);
void fadeOut(Mono& sound, double seconds);

// Cuts a one-shot after the last sample louder than `belowPeakDb` under its peak (the inaudible
// end of a decay), keeping both channels the same length.
void trimTail(Sound& sound, double belowPeakDb);

float peakOf(const Mono& sound);
float peakOf(const Sound& sound);
double rmsOf(const Mono& sound);

// Scales the whole sound (both channels alike) so its highest peak sits at `dbfs`.
void normaliseTo(Sound& sound, double dbfs);

// `raw` holds the loop plus `overlap` extra samples rendered past its end. The extra samples are
// cross-faded (equal power, for noisy material) into the loop's head, so sample n-1 runs straight
// into sample 0 and the loop has neither a click nor a gap.
Mono joinLoop(const Mono& raw, std::size_t loopSamples);

}  // namespace soundgen
