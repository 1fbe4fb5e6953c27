// A frontend without an advert network (the browser's page): the game asks for its adverts as
// ever, nothing shows, game time never stops for one, and the watch-a-video buttons stay
// unavailable, as when no video loads.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "catalogue/SceneNames.h"
#include "catalogue/SceneTravel.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/NoAdNetwork.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "scenes/Game.h"
#include "scenes/VideoOffer.h"
#include "screens/LoadingScene.h"
#include "upgrades/RewardedAdsVeltorNew.h"
#include "upgrades/UpgradeManager.h"

namespace {

// Runs a full engine whose advert network is eng::NoAdNetwork, one fixed frame at a time, and
// checks what the game does around adverts that never come. The first test travels through the
// real scenes while asking for an interstitial and a banner. The second builds only the video
// offer in a small scene of its own. Both finish by looking for anything an advert would have put
// on screen.
constexpr float kFrame = 1.0f / 60.0f;

class NoNetwork : public ::testing::Test {
  protected:
    // The config is filled in a lambda called on the spot, so the engine member is constructed
    // with the network already in place.
    eng::Engine e{[] {
        eng::EngineConfig c;
        c.dataDir = COUNTER_RUSH_DATA_DIR;
        c.ads = std::make_unique<eng::NoAdNetwork>();
        return c;
    }()};

    void SetUp() override {
        game::registerScenes(e.world());
        LoadingScene::SceneNumber = 0;  // a launch's, whatever an earlier test left
    }
    // The count is cut down to whole frames. As a float, 1/60 is slightly above the true value, so
    // five seconds gives 299 frames, about 4.983 seconds.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) e.frame(kFrame);
    }
    // The simulated adverts are looked up by object name. Should those names change, the lookups
    // would find nothing and this would report false whatever was on screen.
    bool advertOnScreen() {
        return e.ads().fullScreenShowing() || e.world().find("SimulatedAdvert") ||
               e.world().find("SimulatedBanner");
    }
};

TEST_F(NoNetwork, NoInterstitialOrBannerShowsAndTheLoadingScreenGoesOn) {
    ASSERT_TRUE(e.world().loadSceneNow(game::kStartScene));
    seconds(30);  // past the first interstitial's load and its retries
    EXPECT_EQ(e.world().activeSceneName(), game::kMainScene);
    BriskoAds::Show_Interstatial();
    BriskoAds::ShowBanner(BriskoAds::TopSmart);
    seconds(1);
    EXPECT_FALSE(advertOnScreen());
    EXPECT_EQ(e.clock().timeScale, 1);

    Preferences::set_Ads_Play(1);
    SceneTravel::loadThroughLoadingScreen(4);
    // Read before any frame of the journey runs, so a hold on the loading screen would show in the
    // difference.
    const double before = e.clock().time;
    seconds(5);
    EXPECT_FALSE(advertOnScreen());
    EXPECT_GT(e.clock().time, before + 4.9) << "game time held for an advert";
    EXPECT_EQ(e.world().activeSceneName(), game::kWorldScene);
}

TEST_F(NoNetwork, TheWatchAVideoButtonsStayUnavailable) {
    e.world().registerScene("Offer", [](eng::World& w) {
        eng::GameObject* root = w.create("Canvas");
        root->add<eng::Canvas>()->order = 50;
        eng::GameObject* panel = w.create("ShopPanel", root);
        auto* upgrades = w.create("UpgradeManager")->add<UpgradeManager>();
        upgrades->shopPannel = panel;
        game::buildVideoOffer(w, w.create("VideoOffer", panel), upgrades);
    });
    ASSERT_TRUE(e.world().loadSceneNow("Offer"));
    // A simulated video loads within 0.6 seconds and a failed load repeats every 2.5, so ten
    // seconds leaves time for several attempts.
    seconds(10);
    for (int n : {1, 2}) {
        eng::GameObject* button =
            e.world().findPath("Canvas/ShopPanel/VideoOffer/WatchVideo" + std::to_string(n));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->get<eng::Button>()->interactable) << n;
        EXPECT_FLOAT_EQ(button->get<eng::Image>()->color.a, RewardedAdsVeltorNew::kDimmed) << n;
    }
    EXPECT_FALSE(advertOnScreen());
}

}  // namespace
