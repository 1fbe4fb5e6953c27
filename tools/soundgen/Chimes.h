#pragma once
// Tuned effects: chimes, coins and the end-of-level stings (mono).
#include "Sound.h"

namespace soundgen::chimes {

Mono customerAlert();  // a friendly two-note chime
Mono coin();           // bright ding-ding
Mono star();           // a star pops onto the result bar
Mono win();            // level complete fanfare
Mono lose();           // level failed, gently
Mono reward();         // a level reward claimed: coins pour in, a bell rings
Mono unlock();         // a restaurant or level opens: rising sparkle onto a bright chord

}  // namespace soundgen::chimes
