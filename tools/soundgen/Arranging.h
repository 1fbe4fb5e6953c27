#pragma once
// Small helpers for writing parts: repeating grooves, copies of a line, chord-driven patterns.
#include <functional>
#include <initializer_list>
#include <vector>

#include "Harmony.h"
#include "Sequencer.h"

namespace soundgen {

struct Hit {
    double beat;  // within the bar
    float velocity;
};

// The same hits in every bar (drum grooves); `except(bar)` may leave a bar out.
std::vector<Note> everyBar(int bars, int beatsPerBar, std::initializer_list<Hit> hits,
                           const std::function<bool(int bar)>& except = nullptr);

// `notes` shifted by `semitones`, keeping only those starting at or after `fromBeat`.
std::vector<Note> doubled(const std::vector<Note>& notes, int semitones, double fromBeat = 0);

// One note per chord tone of `chord`, voiced from `low`, all starting at `beat`.
void addChord(std::vector<Note>& into, const Chord& chord, int low, double beat, double beats,
              float velocity);

}  // namespace soundgen
