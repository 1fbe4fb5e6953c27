// How often interstitials may interrupt play, met on the real loading screen between the world map
// and itself with the counters calling for an advert every time: none before the first won level,
// a stretch of play between two (and from the launch), none just after a rewarded video. Each rule
// holds by default, and each is the one that holds the advert back when the others would let it.
#include <gtest/gtest.h>

#include "catalogue/SceneNames.h"
#include "catalogue/SceneTravel.h"
#include "progress/Preferences.h"
#include "tests/ads/AdsTestKit.h"
#include "upgrades/RewardedAdsVeltorNew.h"

namespace adstest {
namespace {

constexpr int kWorldMap = 4;

struct CapRun {
    AdsRun run;
    AdsManager* ads = nullptr;

    CapRun() {
        Preferences::set_t2lock(1);
        ads = run.controller();
        EXPECT_TRUE(run.world().loadSceneNow(game::kWorldScene));
    }
    void winFirstLevel() { Preferences::set_Level_Locking(2); }
    // One trip through the loading screen with the counter calling for an advert: whether one
    // showed. A player closes it as soon as its close button shows.
    bool tripShowsAdvert() {
        Preferences::set_Ads_Play(1);
        SceneTravel::loadThroughLoadingScreen(kWorldMap);
        run.seconds(2.0);  // past half the bar
        const bool shown = run.sdk.fullScreenShowing();
        if (shown) {
            run.seconds(run.sdk.interstitialSeconds + 0.1);
            run.tapClose();
        }
        run.seconds(2.5);
        EXPECT_EQ(run.world().activeSceneName(), game::kWorldScene);
        EXPECT_EQ(Preferences::Ads_Play(), 0) << "the counter works as it always has";
        return shown;
    }
    // A rewarded video watched to its end and closed, from an offer on the screen.
    void watchRewardedVideo() {
        auto* offer = run.world().create("Offer")->add<RewardedAdsVeltorNew>();
        run.seconds(0.6);
        offer->ShowMyRewardedAD();
        EXPECT_TRUE(run.sdk.fullScreenShowing());
        run.seconds(run.sdk.videoSeconds + 0.1);
        run.sdk.closeAdvert();
        run.seconds(0.1);
    }
};

class Cap : public ::testing::Test, public CapRun {};

TEST_F(Cap, NoneBeforeTheFirstWonLevel) {
    run.until(InterstitialCap{}.secondsBetween + 10);
    EXPECT_FALSE(tripShowsAdvert());
    EXPECT_FALSE(tripShowsAdvert()) << "however often the counters call";
    winFirstLevel();
    EXPECT_TRUE(tripShowsAdvert());
}

TEST_F(Cap, AStretchOfPlayFromTheLaunchAndBetweenTwo) {
    winFirstLevel();
    const float gap = ads->cap.secondsBetween;
    EXPECT_EQ(gap, 120);
    EXPECT_FALSE(tripShowsAdvert()) << "none in the first minutes of a run";
    run.until(gap + 1);
    EXPECT_TRUE(tripShowsAdvert());
    const double shownAt = run.time();
    EXPECT_FALSE(tripShowsAdvert()) << "not back to back";
    run.until(shownAt + gap - 5);
    EXPECT_FALSE(tripShowsAdvert()) << "nor a little before the gap has passed";
    run.until(shownAt + gap + 1);
    EXPECT_TRUE(tripShowsAdvert());
}

TEST_F(Cap, NoneJustAfterARewardedVideo) {
    winFirstLevel();
    run.until(ads->cap.secondsBetween + 1);
    watchRewardedVideo();
    const double watchedAt = run.time();
    EXPECT_FALSE(tripShowsAdvert());
    run.until(watchedAt + ads->cap.secondsAfterRewarded + 1);
    EXPECT_TRUE(tripShowsAdvert());
}

// Each rule turned off on its own lets through what it alone held back.
TEST(CapSettings, EachRuleCanBeTurnedOffOnItsOwn) {
    struct Case {
        const char* rule;
        InterstitialCap off;
        bool won;
        double playedSinceLast;  // game seconds since the last interstitial
        bool videoJustWatched;
    };
    const Case cases[] = {
        {"first win", {false, 120, 120}, false, 130, false},
        {"stretch of play", {true, 0, 120}, true, 30, false},
        {"after a video", {true, 120, 0}, true, 130, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        CapRun r;
        r.run.until(c.playedSinceLast);  // the launch counts as the last one
        if (c.won) r.winFirstLevel();
        if (c.videoJustWatched) r.watchRewardedVideo();
        EXPECT_FALSE(r.tripShowsAdvert()) << "held back by this rule alone";
        r.ads->cap = c.off;
        EXPECT_TRUE(r.tripShowsAdvert()) << "let through once it is off";
    }
}

}  // namespace
}  // namespace adstest
