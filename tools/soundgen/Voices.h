#pragma once
// Building blocks shared by the effects and the band: struck tones and fat crackles.
#include <functional>
#include <initializer_list>

#include "Random.h"
#include "Sound.h"

namespace soundgen {

// One mode of a struck object: frequency as a multiple of the note, level, decay time constant.
struct Partial {
    double ratio;
    double amp;
    double tau;
};

// A struck tone (bell, chime, bar, tin can): a sum of decaying sine modes. Modes above the
// audible band are left out rather than folded back.
Mono struck(double hz, double seconds, std::initializer_list<Partial> modes,
            double attack = 0.0015);

// A glockenspiel bar: bright, with the bar's inharmonic overtones; `tau` sets how long it rings.
Mono glockBar(double hz, double tau);

// Random short band-passed pops, `perSecond(t)` of them per second on average, each with its own
// pitch between `loHz` and `hiHz`: hot fat, fizzing, crackling.
Mono crackles(double seconds, const std::function<double(double)>& perSecond, Random& random,
              double loHz, double hiHz);

}  // namespace soundgen
