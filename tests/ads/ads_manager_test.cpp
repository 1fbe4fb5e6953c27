// The run's advert controller and the facade the screens call: when the first interstitial is
// asked for, what a show does, retries, the one controller of a run, and banners.
#include <gtest/gtest.h>

#include "catalogue/SceneNames.h"
#include "catalogue/SceneTravel.h"
#include "progress/Preferences.h"
#include "screens/LoadingScene.h"
#include "tests/ads/AdsTestKit.h"

namespace adstest {
namespace {

// The controller must survive scene changes, and a scene that brings another must not replace it.
TEST(AdsManager, TheStartSceneMakesTheRunsControllerAndItOutlivesEveryScene) {
    AdsRun run;
    ASSERT_TRUE(run.world().loadSceneNow(game::kStartScene));
    run.e.frame(kFrame);
    AdsManager* first = AdsManager::instance.alive();
    ASSERT_NE(first, nullptr);
    // The facade's static identifier has to match the one held by the component beside the
    // controller.
    EXPECT_EQ(BriskoAds::rewarded_id, first->gameObject()->get<BriskoAds>()->AndroidRewardedID);
    EXPECT_FALSE(BriskoAds::rewarded_id.empty());
    run.seconds(5);  // through the loading screen to the main screen
    EXPECT_EQ(run.world().activeSceneName(), game::kMainScene);
    EXPECT_EQ(AdsManager::instance.alive(), first);
    // Back at the start scene, its new copy goes and the first stays.
    ASSERT_TRUE(run.world().loadSceneNow(game::kStartScene));
    run.e.frame(kFrame);
    EXPECT_EQ(AdsManager::instance.alive(), first);
    // The pointer check above would still pass with a leftover copy about, so the controllers are
    // counted too.
    EXPECT_EQ(run.world().findAll<AdsManager>(true).size(), 1u);
}

TEST(AdsManager, TheFirstInterstitialIsAskedForFourSecondsAfterStartWithTheRating) {
    AdsRun run;
    run.controller();
    // 3.98 and 4.02 lie either side of the four second mark. A frame lasts about 0.017 s, so
    // stepping to 3.98 cannot overshoot it.
    run.until(3.98);
    EXPECT_EQ(run.interstitialLoads(), 0);
    // Nothing has been asked for yet. This early show must not start a load either, or the count
    // of 1 below would be 2.
    BriskoAds::Show_Interstatial();
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.until(4.02);
    ASSERT_EQ(run.interstitialLoads(), 1);
    const eng::AdId id = AdsManager::instance->interstitial;
    EXPECT_EQ(run.sdk.advert(id)->unitId, BriskoAds::interstatial_id);
    // Compares the whole map, so an additional extra would fail the test as well.
    EXPECT_EQ(run.sdk.advert(id)->request.extras,
              (std::map<std::string, std::string>{{"max_ad_content_rating", "T"}}));
    BriskoAds::Show_Interstatial();  // still loading: nothing
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.seconds(0.6);
    EXPECT_TRUE(run.interstitialReady());
}

TEST(AdsManager, AShowLoadsTheNextAndASecondShowBeforeItHasLoadedShowsNothing) {
    AdsRun run;
    // With the default cap an interstitial also needs a won level and 120 seconds of play, which
    // would hide the loading rules tested here.
    run.controller()->cap = AdsRun::kUncapped;
    run.until(4.6);
    ASSERT_TRUE(run.interstitialReady());
    BriskoAds::Show_Interstatial();
    EXPECT_TRUE(run.sdk.fullScreenShowing());
    EXPECT_EQ(run.interstitialLoads(), 2);  // the next is on its way at once
    // Counts real frames because the advert holds game time; until() would never reach its target
    // here and would report a failure.
    run.seconds(run.sdk.interstitialSeconds + 0.1);
    run.tapClose();
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    BriskoAds::Show_Interstatial();  // game time stood still: the next has not loaded yet
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    // A show that finds nothing ready must not ask for another while one is still loading.
    EXPECT_EQ(run.interstitialLoads(), 2);
    // Game time runs again after the close, so the pending load can now finish.
    run.seconds(0.6);
    BriskoAds::Show_Interstatial();
    EXPECT_TRUE(run.sdk.fullScreenShowing());
}

TEST(AdsManager, ASceneWithASecondControllerLeavesTheFirstAndItsInterstitialInPlace) {
    AdsRun run;
    AdsManager* first = run.controller();
    run.world().registerScene("WithController", [](eng::World& w) {
        eng::GameObject* o = w.create("AdsManager");
        o->add<BriskoAds>();
        o->add<AdsManager>();
    });
    run.until(4.6);
    const eng::AdId loaded = first->interstitial;
    ASSERT_TRUE(run.interstitialReady());
    ASSERT_TRUE(run.world().loadSceneNow("WithController"));
    // Long enough for a second controller to pass its own four second wait, so a load started by
    // the copy would show in the count below.
    run.seconds(20);
    EXPECT_EQ(AdsManager::instance.alive(), first);
    EXPECT_EQ(run.world().findAll<AdsManager>(true).size(), 1u);
    EXPECT_EQ(first->interstitial, loaded);
    EXPECT_TRUE(run.interstitialReady());
    EXPECT_EQ(run.interstitialLoads(), 1);  // the copy never started an SDK of its own
}

// Each failing round lasts 15.5 s: half a second for the load to fail, then 15 s of waiting. The
// loads therefore start at 4, 19.5, 35 and 50.5 s, and the checks below sit around those times.
TEST(AdsManager, AFailedLoadIsRetriedEveryFifteenSecondsOnlyWhileOnline) {
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        AdsRun run;
        run.sdk.failLoads = true;
        run.device.online = online;
        run.controller();
        testing::internal::CaptureStderr();
        run.until(4.55);  // asked for at 4 s, failed half a second later
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("HandleFailedToReceiveAd event received with message: "),
                  std::string::npos);
        EXPECT_EQ(run.interstitialLoads(), 1);
        run.until(4.5 + 14.95);
        EXPECT_EQ(run.interstitialLoads(), 1);
        run.until(4.5 + 15.05);
        // The first request goes out even offline; only the retries depend on the network.
        EXPECT_EQ(run.interstitialLoads(), online ? 2 : 1);
        run.until(4.5 + 2 * 15.5 + 0.1);
        EXPECT_EQ(run.interstitialLoads(), online ? 3 : 1);
        if (!online) continue;
        // A load that succeeds ends the retries.
        run.sdk.failLoads = false;
        // This is 51.1 s: the fourth load starts at 50.5 and succeeds at 51.
        run.until(4.5 + 3 * 15.5 + 0.1);
        EXPECT_EQ(run.interstitialLoads(), 4);
        EXPECT_TRUE(run.interstitialReady());
        // Room for several more rounds, had the success not stopped them.
        run.seconds(60);
        EXPECT_EQ(run.interstitialLoads(), 4);
    }
}

TEST(AdsManager, ALoadingScreenBeforeTheFirstInterstitialShowsNoneAndALaterOneHoldsTheGame) {
    AdsRun run;
    Preferences::set_t2lock(1);
    run.controller()->cap = AdsRun::kUncapped;
    // Half way along its bar before the first interstitial has loaded, the screen offers one in
    // vain and goes on.
    Preferences::set_Ads_Play(1);
    SceneTravel::loadThroughLoadingScreen(4);
    // The run is only two seconds old, so the first interstitial has not even been asked for.
    run.seconds(2.0);
    // The flag and the cleared counter record that the screen made its offer, not that an advert
    // appeared.
    EXPECT_TRUE(run.world().findFirst<LoadingScene>()->interstitialLoaded);
    EXPECT_EQ(Preferences::Ads_Play(), 0);
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.seconds(2);
    EXPECT_EQ(run.world().activeSceneName(), game::kWorldScene);

    Preferences::set_Ads_Play(1);
    SceneTravel::loadThroughLoadingScreen(4);
    // About six seconds into the run: the interstitial asked for at four has been ready since
    // about 4.5.
    run.seconds(2.0);
    ASSERT_TRUE(run.sdk.fullScreenShowing());
    LoadingScene* screen = run.world().findFirst<LoadingScene>();
    const float bar = screen->LoadingBar->fillAmount;
    const double held = run.time();
    run.seconds(run.sdk.interstitialSeconds + 0.1);
    // Exact equality is intended: no game time at all may pass while the advert is up, and the bar
    // must not move either.
    EXPECT_EQ(run.time(), held);
    EXPECT_EQ(screen->LoadingBar->fillAmount, bar);
    EXPECT_EQ(run.e.clock().timeScale, 0);
    EXPECT_TRUE(run.audio.paused());
    run.tapClose();
    // Enough for the remaining half of the bar and the change to the world map.
    run.seconds(2.5);
    EXPECT_EQ(run.e.clock().timeScale, 1);
    EXPECT_FALSE(run.audio.paused());
    EXPECT_EQ(run.world().activeSceneName(), game::kWorldScene);
}

// A place as the facade names it, with the banner size and position the SDK should receive for it.
struct Place {
    BriskoAds::BannerPosition pos;
    eng::BannerSize size;
    eng::AdPosition where;
};

TEST(AdsManager, EachFacadePlaceShowsItsBannerAndTwoShowsLeaveExactlyOne) {
    // TopSmart and TopCcenter both land at Top, BottomSmart and BottomCenter both at Bottom; only
    // the size tells them apart, so both values are checked.
    const Place places[] = {
        {BriskoAds::TopSmart, eng::BannerSize::Smart, eng::AdPosition::Top},
        {BriskoAds::BottomSmart, eng::BannerSize::Smart, eng::AdPosition::Bottom},
        {BriskoAds::TopLeft, eng::BannerSize::Standard, eng::AdPosition::TopLeft},
        {BriskoAds::TopCcenter, eng::BannerSize::Standard, eng::AdPosition::Top},
        {BriskoAds::TopRight, eng::BannerSize::Standard, eng::AdPosition::TopRight},
        {BriskoAds::BottomLeft, eng::BannerSize::Standard, eng::AdPosition::BottomLeft},
        {BriskoAds::BottomRight, eng::BannerSize::Standard, eng::AdPosition::BottomRight},
        {BriskoAds::BottomCenter, eng::BannerSize::Standard, eng::AdPosition::Bottom},
    };
    AdsRun run;
    AdsManager* m = run.controller();
    for (const Place& p : places) {
        SCOPED_TRACE(p.pos);
        // Gives every place a banner to replace; for TopSmart itself it makes the same place shown
        // twice.
        BriskoAds::ShowBanner(BriskoAds::TopSmart);
        BriskoAds::ShowBanner(p.pos);
        run.seconds(0.6);
        EXPECT_EQ(run.sdk.visibleBanners(), 1);
        // Counts hidden banners too, so the replaced one must be gone from the SDK and not merely
        // out of sight.
        ASSERT_EQ(run.sdk.adverts(eng::AdFormat::Banner).size(), 1u);
        const auto* banner = run.sdk.advert(m->bannerAd);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->size, p.size);
        EXPECT_EQ(banner->position, p.where);
        EXPECT_EQ(banner->unitId, BriskoAds::banner_id);
        EXPECT_EQ(banner->request.extras.at("max_ad_content_rating"), "T");
    }
    m->Banner_Default();
    run.seconds(0.6);
    EXPECT_EQ(run.sdk.advert(m->bannerAd)->position, eng::AdPosition::TopLeft);
    EXPECT_EQ(run.sdk.visibleBanners(), 1);

    BriskoAds::Hide_Banner();
    BriskoAds::Hide_Banner();  // twice is safe
    run.e.frame(kFrame);
    EXPECT_EQ(run.sdk.visibleBanners(), 0);
    EXPECT_TRUE(run.sdk.adverts(eng::AdFormat::Banner).empty());
    // Zero is the identifier for no banner.
    EXPECT_EQ(m->bannerAd, 0u);
}

TEST(AdsManager, APlaceOutsideTheEightOnlyLogsDefaultBanner) {
    AdsRun run;
    run.controller();
    BriskoAds::ShowBanner(BriskoAds::BottomLeft);
    run.seconds(0.6);
    // One value just past the eight places, one below them and one far outside.
    for (int outside : {8, -1, 100}) {
        testing::internal::CaptureStderr();
        BriskoAds::ShowBanner(static_cast<BriskoAds::BannerPosition>(outside));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Default Banner\n");
    }
    run.seconds(0.6);
    ASSERT_EQ(run.sdk.visibleBanners(), 1);
    // The banner shown before the three bad requests must be left where it was.
    EXPECT_EQ(run.sdk.advert(AdsManager::instance->bannerAd)->position,
              eng::AdPosition::BottomLeft);
}

TEST(AdsManager, WithoutAControllerTheFacadeDoesNothing) {
    AdsRun run;
    // The instance pointer is static and shared by all tests in the process, so a controller from
    // an earlier run must already read as gone.
    ASSERT_EQ(AdsManager::instance.alive(), nullptr);
    BriskoAds::ShowBanner(BriskoAds::TopSmart);
    BriskoAds::Hide_Banner();
    BriskoAds::Show_Interstatial();
    // Goes past the four seconds at which a controller would have asked for its first
    // interstitial.
    run.seconds(5);
    EXPECT_EQ(run.sdk.loadsStarted(eng::AdFormat::Banner), 0);
    EXPECT_EQ(run.interstitialLoads(), 0);
}

}  // namespace
}  // namespace adstest
