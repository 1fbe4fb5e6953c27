#pragma once
// A tiny multitrack sequencer that renders a song as one seamless stereo loop.
#include <functional>
#include <string_view>
#include <vector>

#include "Sound.h"

namespace soundgen {

// Renders one note: frequency, how long the key is held (seconds), how hard (0..1). The result
// may ring on past the gate.
using Instrument = std::function<Mono(double hz, double gate, float velocity)>;

struct Note {
    double beat;
    double beats;
    int midi;
    float velocity = 1.0f;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1.0f;
    float pan = 0.0f;   // -1 left .. +1 right
    float room = 0.0f;  // reverb send
    float echo = 0.0f;  // delay send
};

struct Song {
    double bpm = 120;
    int bars = 8;
    int beatsPerBar = 4;
    std::vector<Track> tracks;
    double echoBeats = 0.75;
    float echoFeedback = 0.35f;
    float roomLevel = 0.3f;
};

// Notes wrap round the loop end (a tail sounds again at the start, as it does when the loop
// repeats) and the echo and room run over the loop twice so their state at the join is the
// steady state: the file repeats without a seam.
Sound renderLoop(const Song& song);

// A melody written in eighths: "E5:1 G5:2 r:1 | ..." (note or r for a rest, colon, length in
// eighth notes). Each '|'-separated bar must fill the bar. `swing` is where the off-beat eighth
// falls within its beat: 0.5 straight, about 0.64 for a relaxed shuffle.
std::vector<Note> phrase(std::string_view text, double startBeat, int beatsPerBar,
                         double swing = 0.5);

}  // namespace soundgen
