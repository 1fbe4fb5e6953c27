// The main screen's developer shortcuts answer their keys there and nowhere else.
#include <gtest/gtest.h>

#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"

namespace {

eng::EngineConfig dataConfig() {
    eng::EngineConfig c;
    c.ads = std::make_unique<eng::SimulatedAds>();  // the desktop's advert SDK
    c.dataDir = COUNTER_RUSH_DATA_DIR;
    return c;
}

TEST(DeveloperKeys, F9OpensEveryLevelAndF10AddsCoinsOnTheMainScreenOnly) {
    eng::Engine e{dataConfig()};
    game::registerScenes(e.world());
    const float frame = 1.0f / 60.0f;

    e.world().loadSceneNow("WorldScene");
    e.frame(frame);
    e.input().functionKey(9);
    e.input().functionKey(10);
    e.frame(frame);
    EXPECT_EQ(Preferences::Level_Locking(), 1);
    EXPECT_EQ(Preferences::totalCoins(), 0);

    e.world().loadSceneNow("MainScene");
    e.frame(frame);
    e.input().functionKey(9);
    e.frame(frame);
    EXPECT_EQ(Preferences::Level_Locking(), 40);
    EXPECT_EQ(Preferences::totalCoins(), 0);
    e.input().functionKey(10);
    e.input().functionKey(8);  // not a shortcut
    e.frame(frame);
    e.frame(frame);  // a key counts once, in the frame it arrives
    EXPECT_EQ(Preferences::totalCoins(), 500);
}

}  // namespace
