// The monkey: random presses, drags, releases and back keys across every scene, seeded and so
// repeatable, with the game's rules checked after every event. CI runs a short spell; the long
// run is scripts/monkey EVENTS [SEED], on a store file locked for a while (see
// monkey_locked_store_test.cpp).
#include <gtest/gtest.h>

#include "MonkeyKit.h"
#include "app/shared/SimulatedAds.h"

namespace {

TEST(Monkey, RandomTouchesAcrossEverySceneKeepTheGamesRules) {
    const long long events = monkey::fromEnvironment("COUNTER_RUSH_MONKEY_EVENTS", 20000);
    const auto seed = static_cast<uint64_t>(monkey::fromEnvironment("COUNTER_RUSH_MONKEY_SEED", 1));
    eng::EngineConfig config;
    config.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    config.dataDir = COUNTER_RUSH_DATA_DIR;
    config.seed = seed;
    eng::Engine e(std::move(config));
    monkey::play(e, events, seed);
}

}  // namespace
