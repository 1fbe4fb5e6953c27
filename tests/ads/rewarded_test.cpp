// The watch-a-video offer as a player meets it on the offer panel: the two buttons of the real
// builder on a stand-in slot, tapped through input, the simulated video watched or closed, the
// coins read back from the store.
#include <gtest/gtest.h>

#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "progress/Preferences.h"
#include "scenes/VideoOffer.h"
#include "tests/ads/AdsTestKit.h"
#include "upgrades/RewardedAdsVeltorNew.h"
#include "upgrades/UpgradeManager.h"

namespace adstest {
namespace {

constexpr int kBank = 100;

class Offer : public ::testing::Test {
  protected:
    AdsRun run;
    UpgradeManager* upgrades = nullptr;
    eng::GameObject* panel = nullptr;

    void SetUp() override {
        run.world().registerScene("Offer", [this](eng::World& w) {
            eng::GameObject* root = w.create("Canvas");
            root->add<eng::Canvas>()->order = 50;
            panel = w.create("ShopPanel", root);
            eng::GameObject* slot = w.create("VideoOffer", panel);
            upgrades = w.create("UpgradeManager")->add<UpgradeManager>();
            upgrades->shopPannel = panel;
            game::buildVideoOffer(w, slot, upgrades);
        });
        ASSERT_TRUE(run.world().loadSceneNow("Offer"));
        Preferences::set_totalCoins(kBank);
    }

    eng::GameObject* button(int n) {
        return run.world().findPath("Canvas/ShopPanel/VideoOffer/WatchVideo" + std::to_string(n));
    }
    RewardedAdsVeltorNew* offer(int n) { return button(n)->get<RewardedAdsVeltorNew>(); }
    bool usable(int n) { return button(n)->get<eng::Button>()->interactable; }
    float opacity(int n) { return button(n)->get<eng::Image>()->color.a; }
    int loads() const { return run.sdk.loadsStarted(eng::AdFormat::Rewarded); }
    // The video on screen runs to its end on real time, game time held meanwhile.
    void watchToEnd() { run.seconds(run.sdk.videoSeconds + 0.1); }
};

TEST_F(Offer, AButtonIsDimmedAndDisabledUntilItsVideoHasLoaded) {
    run.e.frame(kFrame);
    for (int n : {1, 2}) {
        EXPECT_FALSE(usable(n));
        EXPECT_FLOAT_EQ(opacity(n), RewardedAdsVeltorNew::kDimmed);
    }
    run.tap(button(1));  // a dimmed button does nothing
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.seconds(0.6);
    for (int n : {1, 2}) {
        EXPECT_TRUE(usable(n));
        EXPECT_FLOAT_EQ(opacity(n), 1);
    }
    // Each button holds a video of its own, asked for with a plain request of the rewarded unit.
    ASSERT_EQ(loads(), 2);
    EXPECT_NE(offer(1)->rewardedAd, offer(2)->rewardedAd);
    for (int n : {1, 2}) {
        const auto* video = run.sdk.advert(offer(n)->rewardedAd);
        EXPECT_EQ(video->unitId, BriskoAds::rewarded_id);
        EXPECT_TRUE(video->request.extras.empty());
    }
}

TEST_F(Offer, AVideoWatchedToTheEndPaysTwentyCoinsOnceAndClosesThePanel) {
    run.seconds(0.6);
    run.tap(button(1));
    ASSERT_TRUE(run.sdk.fullScreenShowing());
    run.seconds(run.sdk.videoSeconds - 0.2);
    EXPECT_EQ(Preferences::totalCoins(), kBank);
    run.seconds(0.3);
    EXPECT_EQ(Preferences::totalCoins(), kBank + 20);
    EXPECT_FALSE(panel->activeSelf());
    run.seconds(1);
    run.tapClose();
    EXPECT_EQ(Preferences::totalCoins(), kBank + 20);

    // Two seconds after the close the next video is asked for; the button waits dimmed for it.
    const int before = loads();
    run.seconds(1.9);
    EXPECT_EQ(loads(), before);
    run.seconds(0.2);
    EXPECT_EQ(loads(), before + 1);
    upgrades->OpenShop();
    run.e.frame(kFrame);
    EXPECT_FALSE(usable(1));
    EXPECT_FLOAT_EQ(opacity(1), RewardedAdsVeltorNew::kDimmed);
    EXPECT_TRUE(usable(2));  // the other video is still ready
    run.seconds(0.6);
    EXPECT_TRUE(usable(1));
    EXPECT_EQ(Preferences::totalCoins(), kBank + 20);
}

TEST_F(Offer, AVideoClosedEarlyPaysNothingAndReloadsTwoSecondsLater) {
    run.seconds(0.6);
    run.tap(button(2));
    ASSERT_TRUE(run.sdk.fullScreenShowing());
    run.seconds(run.sdk.videoSeconds - 1);
    run.tapClose();
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.seconds(10);
    EXPECT_EQ(Preferences::totalCoins(), kBank);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(loads(), 3);
    EXPECT_TRUE(usable(1) && usable(2));
}

TEST_F(Offer, GameTimeAndSoundHoldWhileAVideoShows) {
    run.seconds(0.6);
    const double before = run.time();
    run.tap(button(1));
    run.e.frame(kFrame);
    EXPECT_EQ(run.e.clock().timeScale, 0);
    EXPECT_TRUE(run.audio.paused());
    watchToEnd();
    EXPECT_NEAR(run.time(), before + kFrame, 1e-6);  // only the tap's frame ran on game time
    run.tapClose();
    run.e.frame(kFrame);
    EXPECT_EQ(run.e.clock().timeScale, 1);
    EXPECT_FALSE(run.audio.paused());
}

TEST_F(Offer, OfflineAFailedLoadRepeatsEveryTwoSecondsAndTheButtonsStayDimmed) {
    Preferences::set_totalCoins(kBank);
    run.device.online = false;
    // A load answers after half a second; each failure asks again two seconds later.
    const double start = run.time();
    for (int round = 0; round < 3; ++round) {
        const double failed = start + 0.5 + 2.5 * round;
        run.until(failed + 1.95);
        EXPECT_EQ(loads(), 2 + 2 * round);
        run.until(failed + 2.05);
        EXPECT_EQ(loads(), 4 + 2 * round);
        EXPECT_FALSE(usable(1) || usable(2));
        EXPECT_FLOAT_EQ(opacity(1), RewardedAdsVeltorNew::kDimmed);
    }
    run.device.online = true;
    run.seconds(0.6);
    EXPECT_TRUE(usable(1) && usable(2));
}

TEST_F(Offer, ADirectCallWithoutAVideoOnlyLogs) {
    run.e.frame(kFrame);
    testing::internal::CaptureStderr();
    offer(1)->ShowMyRewardedAD();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sorry!!!! No video Ad is ready\n");
    testing::internal::CaptureStderr();
    offer(1)->ShowRewardedAd();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Rewarded ad is not ready yet.\n");
    EXPECT_FALSE(run.sdk.fullScreenShowing());
    run.seconds(0.6);
    EXPECT_EQ(loads(), 2);
    run.seconds(1.5);  // ShowRewardedAd asked for a new video two seconds on
    EXPECT_EQ(loads(), 3);
}

TEST_F(Offer, TheRewardedInterstitialPathPaysNothing) {
    run.e.frame(kFrame);
    RewardedAdsVeltorNew* o = offer(1);
    testing::internal::CaptureStderr();
    o->ShowRewardedInterstitialAd();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Rewarded ad is not ready yet.\n");
    o->RequestAndLoadRewardedInterstitialAd();
    run.seconds(0.6);
    ASSERT_NE(o->rewardedInterstitialAd, 0u);
    const auto* ad = run.sdk.advert(o->rewardedInterstitialAd);
    EXPECT_EQ(ad->unitId, o->rewardedInterstitialID);
    EXPECT_NE(ad->unitId, BriskoAds::rewarded_id);
    o->ShowRewardedInterstitialAd();
    ASSERT_TRUE(run.sdk.fullScreenShowing());
    watchToEnd();
    run.tapClose();
    run.seconds(5);
    EXPECT_EQ(Preferences::totalCoins(), kBank);
    EXPECT_EQ(o->rewardedInterstitialAd, 0u);  // dismissed: forgotten, and nothing reloads it
    EXPECT_EQ(run.sdk.loadsStarted(eng::AdFormat::RewardedInterstitial), 1);
}

}  // namespace
}  // namespace adstest
