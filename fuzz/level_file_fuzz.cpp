// The level file as a tester would write it: whatever the bytes, the catalogue reads them or
// refuses them with the level message, and a level it accepts can be played for a while.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzGame.h"
#include "catalogue/Economy_Handler.h"
#include "scenes/Game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& e = fuzz::game();
    e.resources().overrideText(Economy_Handler::kResourceName,
                               std::string(reinterpret_cast<const char*>(data), size));
    Economy_Handler* economy = Economy_Handler::instance.alive();
    if (economy) {
        economy->loadResource();
    } else {
        // The first input: the scene builds the catalogue, which reads the file.
        game::chooseLevel("FoodTruck", 2);
        e.world().loadSceneNow("FoodTruck");
        economy = Economy_Handler::instance.alive();
        if (!economy) return 0;
    }
    int readable = 0;
    for (int table = 0; table <= 3; ++table) {
        const int count = economy->levelCount(table);
        for (int level = 0; level <= count + 1 && level <= 64; ++level)
            readable += economy->CustomerIds_Setter(table, level) ? 1 : 0;
    }
    // Now and then a level the file describes is played: its countdown, customers and target.
    static unsigned inputs = 0;
    if (readable > 0 && ++inputs % 16 == 0) {
        game::chooseLevel("FoodTruck", 1 + static_cast<int>(inputs / 16 % 3));
        e.world().loadSceneNow("FoodTruck");
        for (int frame = 0; frame < 240; ++frame) e.frame(1.0f / 20);
        e.clock().timeScale = 1;
    }
    return 0;
}
