/*
 * Builds note lists in the order they are generated, without sorting: two functions return new
 * lists, the third appends to the caller's.
 */
#include "Arranging.h"

namespace soundgen {

std::vector<Note> everyBar(int bars, int beatsPerBar, std::initializer_list<Hit> hits,
                           const std::function<bool(int bar)>& except) {
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar) {
        if (except && except(bar)) continue;
        // Beats count from the part's start: with 4 beats per bar, a hit at 1.5 in bar 2 lands on
        // 9.5.
        for (const Hit& h : hits)
            notes.push_back({bar * beatsPerBar + h.beat, 0.25, 60, h.velocity});
    }
    return notes;
}

std::vector<Note> doubled(const std::vector<Note>& notes, int semitones, double fromBeat) {
    std::vector<Note> out;
    for (Note n : notes) {
        if (n.beat < fromBeat) continue;
        n.midi += semitones;
        out.push_back(n);
    }
    return out;
}

void addChord(std::vector<Note>& into, const Chord& chord, int low, double beat, double beats,
              float velocity) {
    for (int midi : voicing(chord, low)) into.push_back({beat, beats, midi, velocity});
}

}  // namespace soundgen
