// The main screen's buttons as a player meets them: play and the map button lead to the world
// map, the link buttons open the game's own addresses.
#include <gtest/gtest.h>

#include "ScreenTestKit.h"
#include "engine/Device.h"

namespace {

using screentest::Screens;

// The cast is to a reference, so if the engine ran on some other device it would throw
// std::bad_cast and fail the test there.
eng::FakeDevice& device(Screens& s) {
    return dynamic_cast<eng::FakeDevice&>(s.engine().device());
}

TEST(MainScreenButtons, PlayAndTheMapButtonOpenTheWorldMapDirectly) {
    const struct {
        const char* button;
        // Expected count after the tap, starting from 1: play raises it to 2 and the map button
        // leaves it at 1, which tells the two ways to the same scene apart.
        int adsPlay1;
    } cases[] = {{"Canvas/PlayButton", 2}, {"Canvas/MapButton", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Screens s;
        s.enter(game::kMainScene, {{"Ads_Play1", 1}});
        s.tap(s.world().findPath(c.button));
        EXPECT_EQ(s.world().activeSceneName(), game::kWorldScene);
        EXPECT_EQ(s.world().activeSceneIndex(), game::kWorldScenePosition);
        EXPECT_EQ(s.pref("Ads_Play1"), c.adsPlay1);
    }
}

TEST(MainScreenButtons, LinkButtonsOpenTheirKnownAddresses) {
    const struct {
        const char* button;
        eng::KnownAddress address;
    } cases[] = {{"Canvas/RateButton", eng::KnownAddress::StorePage},
                 {"Canvas/MoreGamesButton", eng::KnownAddress::MakerPage},
                 {"Canvas/PrivacyButton", eng::KnownAddress::PrivacyPolicy}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A new Screens per row brings its own device, so the list compared below holds what this
        // one tap opened and nothing from the row before.
        Screens s;
        s.enter(game::kMainScene);
        s.tap(s.world().findPath(c.button));
        EXPECT_EQ(device(s).opened, std::vector<eng::KnownAddress>{c.address});
        EXPECT_EQ(s.world().activeSceneName(), game::kMainScene);
    }
}

}  // namespace
