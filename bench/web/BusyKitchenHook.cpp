// The benchmark build of the page: the shipped page's module plus this hook, which the page's
// bench() calls (app/web/test/bench.mjs). The shipped page has no such function, and its
// bench() says so.
#include <emscripten.h>

#include "app/web/WebGame.h"
#include "bench/BusyKitchen.h"

extern "C" {

// The benchmark's kitchen in full swing, held still. It rewrites the player's progress, so it
// runs only in a game started with --memory-store. 0 when it is set up.
EMSCRIPTEN_KEEPALIVE int cr_bench_busy_kitchen() {
    eng::Engine* game = webGame();
    if (!game || !webGameInMemory()) return 1;
    bench::makeKitchenBusy(*game);
    return 0;
}

}  // extern "C"
