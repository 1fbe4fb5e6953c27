#pragma once
// Kitchen and interface noises: short, mostly noise-based effects (mono).
#include "Sound.h"

namespace soundgen::foley {

Mono place();   // something set down on a plate or a stove
Mono click();   // interface button
Mono sizzle();  // patty on the grill, loops seamlessly
Mono burn();    // charred: a fizzle and an "uh-oh"
Mono pour();    // a cup filling under the machine
Mono trash();   // into the bin
Mono serve();   // handed over the counter
Mono angry();   // a customer grumbling
Mono popup();   // a panel or prompt opens
Mono whoosh();  // a screen or panel slides away

}  // namespace soundgen::foley
