#pragma once
// Note names, chord symbols and voicings, so the songs can be written the way a musician reads.
#include <string_view>
#include <vector>

namespace soundgen {

// "C4" = 60, "F#5" = 78, "Bb3" = 58. Throws std::invalid_argument on anything else.
int noteNumber(std::string_view name);
double noteHz(int midi);

struct Chord {
    int root = 0;                // pitch class, C = 0
    std::vector<int> intervals;  // semitones above the root
};

// "C", "Am", "C7", "Fmaj7", "Dm7", "Bbmaj7", "F#m"
Chord parseChord(std::string_view symbol);

// The chord's tones, each moved into [low, low + 12): close voicings that move smoothly.
std::vector<int> voicing(const Chord& chord, int low);

// The note of pitch class `pitchClass` (any integer) within [low, low + 12).
int within(int pitchClass, int low);

struct ChordSpan {
    double beat;
    double beats;
    Chord chord;
};

// "C | Am | F G |": bars separated by '|', a bar's chords share it equally.
std::vector<ChordSpan> progression(std::string_view bars, int beatsPerBar);

}  // namespace soundgen
