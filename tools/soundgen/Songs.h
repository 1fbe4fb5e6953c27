#pragma once
// The two restaurant tunes, each a seamless stereo loop.
#include "Sequencer.h"

namespace soundgen::songs {

Song foodTruck();  // first restaurant: bright, bouncy, straight eighths
Song tableTwo();   // second restaurant: relaxed jazzy shuffle

}  // namespace soundgen::songs
