#pragma once
// The band. Every voice fits `Instrument` (hz, gate seconds, velocity); velocity changes the
// tone colour only, the sequencer sets the level. Drums ignore pitch and gate.
#include "Sound.h"

namespace soundgen::band {

Mono marimba(double hz, double gate, float velocity);
Mono glockenspiel(double hz, double gate, float velocity);
Mono vibraphone(double hz, double gate, float velocity);
Mono electricPiano(double hz, double gate, float velocity);
Mono pluckChord(double hz, double gate, float velocity);  // short off-beat chord stabs
Mono synthBass(double hz, double gate, float velocity);
Mono uprightBass(double hz, double gate, float velocity);
Mono ukulele(double hz, double gate, float velocity);  // one nylon string, for strummed chords
Mono flute(double hz, double gate, float velocity);
Mono musicBox(double hz, double gate, float velocity);
Mono roundBass(double hz, double gate, float velocity);  // soft, short and bouncy

Mono kick(double hz, double gate, float velocity);
Mono snare(double hz, double gate, float velocity);
Mono closedHat(double hz, double gate, float velocity);
Mono openHat(double hz, double gate, float velocity);
Mono brush(double hz, double gate, float velocity);
Mono ride(double hz, double gate, float velocity);
Mono shaker(double hz, double gate, float velocity);
Mono fingerSnap(double hz, double gate, float velocity);

}  // namespace soundgen::band
