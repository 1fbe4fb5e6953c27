#pragma once
// The game's tunes, each a seamless stereo loop.
#include "Sequencer.h"

namespace soundgen::songs {

Song foodTruck();  // first restaurant: bright, bouncy, straight eighths
Song tableTwo();   // second restaurant: relaxed jazzy shuffle
Song menu();       // title, world map and level selects: light, skipping ukulele and flute

}  // namespace soundgen::songs
