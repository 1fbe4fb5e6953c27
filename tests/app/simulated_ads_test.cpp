// The simulated advertising SDK: adverts of their own, loading and failing, the cards it draws,
// the countdown that pays, and the hold on game time and sound while a full-screen card shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shared/SimulatedAds.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Drives simulated adverts through whole engine frames and compares what their listeners heard, in
// order, as strings such as "a Loaded". The fixture owns an engine whose configuration carries the
// simulator, and its listeners write to one shared log, with this function naming the event in
// each entry. Showing an advert or completing its load takes effect at once, but the listener is
// told only when a frame runs, so the tests run frames before they read the log. Waits are counted
// at 60 frames to the second.
const char* eventName(eng::AdEvent e) {
    switch (e) {
        case eng::AdEvent::Loaded:
            return "Loaded";
        case eng::AdEvent::FailedToLoad:
            return "FailedToLoad";
        case eng::AdEvent::Opened:
            return "Opened";
        case eng::AdEvent::Closed:
            return "Closed";
        case eng::AdEvent::FailedToShow:
            return "FailedToShow";
        case eng::AdEvent::Rewarded:
            return "Rewarded";
        case eng::AdEvent::LeftApplication:
            return "LeftApplication";
    }
    return "?";
}

eng::EngineConfig simulated() {
    eng::EngineConfig c;
    c.ads = std::make_unique<eng::SimulatedAds>();
    return c;
}

// The engine owns the simulator and ads only refers to it, so e must stay declared first: members
// are initialised in the order of their declaration. The casts hold because simulated() installs
// that very type.
struct AdsFixture {
    eng::Engine e{simulated()};
    eng::SimulatedAds& ads = static_cast<eng::SimulatedAds&>(e.ads());
    std::vector<std::string> events;
    std::string detail;

    // The listener captures this, so the fixture must stay in place while adverts can still
    // answer. The tag is copied, which lets one log tell several adverts apart; detail keeps only
    // the latest event's text.
    eng::AdListener record(const std::string& tag) {
        return [this, tag](eng::AdEvent ev, const std::string& d) {
            events.push_back(tag + " " + eventName(ev));
            detail = d;
        };
    }
    // Half a second of loading gives 0.5 * 60 + 1 = 31 frames, one more than the load needs. The
    // id comes back whether the load succeeded or failed, so callers check the log or isLoaded.
    eng::AdId loadAndWait(eng::AdFormat f, const std::string& tag = "ad") {
        eng::AdId id = ads.load(f, "unit-1", {}, record(tag));
        step(e, static_cast<int>(ads.loadSeconds * 60) + 1);
        return id;
    }
    eng::FakeDevice& device() { return static_cast<eng::FakeDevice&>(e.device()); }
    eng::RecordingAudio& audio() { return static_cast<eng::RecordingAudio&>(e.audio()); }
};

TEST(Ads, EachAdvertLoadsOnItsOwnAndAnswersLaterOnTheGameThread) {
    AdsFixture f;
    bool ready = false;
    f.ads.initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    f.e.frame(kFrame);
    EXPECT_TRUE(ready);

    eng::AdRequest request;
    request.extras["max_ad_content_rating"] = "T";
    eng::AdId a = f.ads.load(eng::AdFormat::Rewarded, "unit-1", request, f.record("a"));
    eng::AdId b = f.ads.load(eng::AdFormat::Rewarded, "unit-1", {}, f.record("b"));
    EXPECT_NE(a, b);
    EXPECT_FALSE(f.ads.isLoaded(a));
    EXPECT_EQ(f.ads.advert(a)->request.extras.at("max_ad_content_rating"), "T");
    // After 29 frames both loads are still one frame short of their 30, so the single frame that
    // follows must bring both answers, in the order they were asked for.
    step(f.e, 29);  // loadSeconds is half a second
    EXPECT_TRUE(f.events.empty());
    f.e.frame(kFrame);
    EXPECT_EQ(f.events, (std::vector<std::string>{"a Loaded", "b Loaded"}));
    EXPECT_TRUE(f.ads.isLoaded(a) && f.ads.isLoaded(b));

    // A destroyed advert says nothing more and counts as not loaded.
    eng::AdId c = f.ads.load(eng::AdFormat::Interstitial, "unit-1", {}, f.record("c"));
    // Destroyed while still loading; the 40 frames below run well past the half second, so a late
    // answer would show up as a third event.
    f.ads.destroy(c);
    step(f.e, 40);
    EXPECT_EQ(f.events.size(), 2u);
    EXPECT_FALSE(f.ads.isLoaded(c));
}

TEST(Ads, ItFailsWhenToldToOrOfflineAndThenHasNothingToShow) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "no fill");
        AdsFixture f;
        if (offline)
            f.device().online = false;
        else
            f.ads.failLoads = true;
        eng::AdId id = f.loadAndWait(eng::AdFormat::Rewarded);
        EXPECT_EQ(f.events, std::vector<std::string>{"ad FailedToLoad"});
        EXPECT_FALSE(f.detail.empty());
        EXPECT_FALSE(f.ads.isLoaded(id));
        // Showing an advert that never loaded is answered with an event and raises no card.
        f.ads.show(id);
        f.e.frame(kFrame);  // answers reach the game at the frame's callback point
        EXPECT_EQ(f.events.back(), "ad FailedToShow");
        EXPECT_FALSE(f.ads.fullScreenShowing());
    }
}

TEST(Ads, CompleteLoadsAnswersEveryWaitingLoadAtOnce) {
    AdsFixture f;
    eng::AdId id = f.ads.load(eng::AdFormat::Interstitial, "unit-1", {}, f.record("i"));
    // The advert counts as loaded straight away, before its listener has been told.
    f.ads.completeLoads();
    EXPECT_TRUE(f.ads.isLoaded(id));
    step(f.e, 40);  // the load's own answer comes to nothing
    EXPECT_EQ(f.events, std::vector<std::string>{"i Loaded"});
}

TEST(Ads, AnswersWaitInTheQueueForTheFrameAndADestroyedAdvertHearsNone) {
    AdsFixture f;
    eng::AdId kept = f.ads.load(eng::AdFormat::Interstitial, "unit-1", {}, f.record("kept"));
    eng::AdId gone = f.ads.load(eng::AdFormat::Interstitial, "unit-1", {}, f.record("gone"));
    f.ads.completeLoads();
    EXPECT_EQ(f.e.callbacks().pending(), 2u);
    EXPECT_TRUE(f.events.empty());
    // The answer for this advert is already queued, one of the two pending, so destroying it must
    // also silence what waits in the queue.
    f.ads.destroy(gone);
    f.e.frame(kFrame);
    EXPECT_EQ(f.events, std::vector<std::string>{"kept Loaded"});
    EXPECT_TRUE(f.ads.isLoaded(kept));
}

// The video flag decides two expectations: whether Close is there from the start and whether a
// reward is logged before the close.
struct CardCase {
    eng::AdFormat format;
    bool video;
};

TEST(Ads, AFullScreenCardCoversTheGameUntilItsCloseIsTapped) {
    for (const CardCase c :
         {CardCase{eng::AdFormat::Interstitial, false}, CardCase{eng::AdFormat::Rewarded, true},
          CardCase{eng::AdFormat::RewardedInterstitial, true}}) {
        SCOPED_TRACE(c.video ? "video" : "interstitial");
        AdsFixture f;
        eng::GameObject* under = eng::world().create("Under");
        // The button lies under the centre of the card, so a tap at the origin would count as a
        // click if the card let it through.
        under->add<eng::BoxCollider>()->size = {20, 20};
        int underClicks = 0;
        under->add<eng::Button>()->onClick = [&] { ++underClicks; };

        eng::AdId id = f.loadAndWait(c.format);
        f.events.clear();
        f.ads.show(id);
        EXPECT_TRUE(f.events.empty());  // told at the frame's callback point, not inside show
        f.e.frame(kFrame);
        EXPECT_EQ(f.events, std::vector<std::string>{"ad Opened"});
        ASSERT_TRUE(f.ads.fullScreenShowing());
        eng::GameObject* card = eng::world().find("SimulatedAdvert");
        ASSERT_NE(card, nullptr);
        EXPECT_GE(card->get<eng::Canvas>()->order, 1000);
        EXPECT_FALSE(f.ads.isLoaded(id));  // an advert is used up by showing it
        // The second show is refused while the first card stays up, which puts one FailedToShow in
        // the log between Opened and the closing events.
        f.ads.show(id);
        f.e.frame(kFrame);
        EXPECT_EQ(f.events.back(), "ad FailedToShow");

        eng::GameObject* close = eng::world().findPath("SimulatedAdvert/Close");
        ASSERT_NE(close, nullptr);
        // A video can be closed at once; an interstitial's close waits its seconds.
        EXPECT_EQ(close->activeInHierarchy(), c.video);
        // A tap on the card away from Close must neither close it nor reach the button beneath.
        tapWorld(f.e, {0, 0, 0});
        EXPECT_TRUE(f.ads.fullScreenShowing());
        // The two extra frames carry the wait past its end: a five-second video gets 5 * 60 + 2 =
        // 302 frames, enough for its reward to be logged before the tap on Close.
        step(f.e,
             static_cast<int>((c.video ? f.ads.videoSeconds : f.ads.interstitialSeconds) * 60) + 2);
        ASSERT_TRUE(close->activeInHierarchy());
        tapWorld(f.e, close->position());
        EXPECT_FALSE(f.ads.fullScreenShowing());
        std::vector<std::string> expected{"ad FailedToShow"};
        if (c.video) expected.push_back("ad Rewarded");
        expected.push_back("ad Closed");
        // Opened, the first entry, was checked above and is skipped here.
        EXPECT_EQ(std::vector<std::string>(f.events.begin() + 1, f.events.end()), expected);
        f.e.frame(kFrame);
        EXPECT_EQ(eng::world().find("SimulatedAdvert"), nullptr);
        EXPECT_EQ(underClicks, 0);
        // The same tap now reaches the button, which shows that the card was what blocked it
        // earlier.
        tapWorld(f.e, {0, 0, 0});
        EXPECT_EQ(underClicks, 1);
    }
}

TEST(Ads, AVideoPaysOnlyAtTheEndOfItsCountdownOnRealTime) {
    AdsFixture f;
    eng::AdId first = f.ads.load(eng::AdFormat::Rewarded, "unit-1", {}, f.record("first"));
    // Both videos are loaded up front, so the second is ready to show once the first has closed.
    eng::AdId second = f.ads.load(eng::AdFormat::Rewarded, "unit-1", {}, f.record("second"));
    step(f.e, 31);
    f.events.clear();
    f.ads.show(first);
    eng::Text* countdown =
        eng::world().findPath("SimulatedAdvert/Card/Countdown")->get<eng::Text>();
    // The text is already set when show returns, before a frame has run.
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    step(f.e, 4 * 60);  // game time is held meanwhile: the card counts real time
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    // That makes 240 + 59 = 299 frames, just under the 300 of five seconds; the next two reach
    // 301, so the reward must fall between the two counts.
    step(f.e, 59);
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "first Rewarded"), 0);
    step(f.e, 2);
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "first Rewarded"), 1);
    EXPECT_NE(countdown->text.find("earned"), std::string::npos);
    // Two more seconds on the finished card must not pay again, and the card waits to be closed.
    step(f.e, 120);
    f.ads.closeAdvert();
    f.e.frame(kFrame);
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"first Opened", "first Rewarded", "first Closed"}));

    // Closed early, the other video pays nothing.
    f.events.clear();
    f.ads.show(second);
    step(f.e, 4 * 60);
    f.ads.closeAdvert();
    f.ads.closeAdvert();  // a second close does nothing
    // Four seconds had run before the close, so these two would pass the five-second mark if the
    // countdown were still alive.
    step(f.e, 120);
    EXPECT_EQ(f.events, (std::vector<std::string>{"second Opened", "second Closed"}));
}

TEST(Ads, GameTimeAndSoundHoldWhileACardShowsAndComeBackAsTheyWere) {
    // A scale of 0 is a game already paused when the advert opens: it must come back as 0, not be
    // set to 1.
    for (float scale : {1.0f, 0.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        AdsFixture f;
        eng::AdId id = f.loadAndWait(eng::AdFormat::Interstitial);
        f.e.clock().timeScale = scale;
        f.ads.show(id);
        f.e.frame(kFrame);
        EXPECT_TRUE(f.e.advertHolding());
        EXPECT_EQ(f.e.clock().timeScale, 0);
        EXPECT_TRUE(f.audio().paused());
        // Read after the frame that opened the card, so that only time passing during the hold
        // could change it.
        const double held = f.e.clock().time;
        step(f.e, 5 * 60);
        EXPECT_EQ(f.e.clock().time, held);
        f.ads.closeAdvert();
        f.e.frame(kFrame);
        EXPECT_EQ(f.e.clock().timeScale, scale);
        EXPECT_FALSE(f.audio().paused());
        // The frame after the close already runs at the restored scale: a full frame at 1, half a
        // frame at 0.5 and nothing at 0.
        EXPECT_NEAR(f.e.clock().time - held, kFrame * scale, 1e-6);
    }
}

TEST(Ads, ACardOutlivesASceneChange) {
    AdsFixture f;
    eng::world().registerScene("Next", [](eng::World& w) { w.create("Fresh"); });
    eng::AdId id = f.loadAndWait(eng::AdFormat::Interstitial);
    f.ads.show(id);
    // The scene change is asked for while the card is up, and the next frame has to deal with
    // both.
    eng::world().loadScene("Next");
    f.e.frame(kFrame);
    EXPECT_TRUE(f.ads.fullScreenShowing());
    EXPECT_NE(eng::world().find("SimulatedAdvert"), nullptr);
}

// Expected centre and width of the strip in world units. A Standard strip at TopLeft reaches from
// -3.5 - 4 = -7.5, the same left edge as a Smart strip 15 wide centred on 0.
struct StripCase {
    eng::BannerSize size;
    eng::AdPosition position;
    float x, y, width;
};

TEST(Ads, ABannerShowsItsStripOnceLoadedWhereAsked) {
    const StripCase cases[] = {
        {eng::BannerSize::Smart, eng::AdPosition::Top, 0, 4.5f, 15},
        {eng::BannerSize::Smart, eng::AdPosition::Bottom, 0, -4.5f, 15},
        {eng::BannerSize::Standard, eng::AdPosition::TopLeft, -3.5f, 4.5f, 8},
        {eng::BannerSize::Standard, eng::AdPosition::TopRight, 3.5f, 4.5f, 8},
        {eng::BannerSize::Standard, eng::AdPosition::BottomLeft, -3.5f, -4.5f, 8},
        {eng::BannerSize::Standard, eng::AdPosition::BottomRight, 3.5f, -4.5f, 8},
    };
    for (const StripCase& c : cases) {
        // Gives each case its own number in a failure message, such as -35 + 4.5 = -30.5 for
        // TopLeft.
        SCOPED_TRACE(c.x * 10 + c.y);
        AdsFixture f;
        eng::AdId id = f.ads.loadBanner("banner", c.size, c.position, {}, f.record("b"));
        EXPECT_EQ(f.ads.visibleBanners(), 0);
        step(f.e, 31);
        EXPECT_EQ(f.ads.visibleBanners(), 1);
        EXPECT_FALSE(f.ads.fullScreenShowing());
        eng::GameObject* strip = eng::world().find("SimulatedBanner");
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(strip->position().x, c.x);
        EXPECT_FLOAT_EQ(strip->position().y, c.y);
        EXPECT_FLOAT_EQ(strip->get<eng::BoxCollider>()->size.x, c.width);
        f.ads.hideBanner(id);
        // Hiding twice must be harmless, leaving the count at 0.
        f.ads.hideBanner(id);
        f.e.frame(kFrame);
        EXPECT_EQ(f.ads.visibleBanners(), 0);
        EXPECT_EQ(eng::world().find("SimulatedBanner"), nullptr);
    }
    // Hidden while still loading, it stays hidden once it has loaded.
    AdsFixture f;
    eng::AdId id =
        f.ads.loadBanner("banner", eng::BannerSize::Standard, eng::AdPosition::Top, {}, nullptr);
    // The hide comes before there is a strip to remove, so it has to be remembered until the load
    // ends within the 31 frames below.
    f.ads.hideBanner(id);
    step(f.e, 31);
    EXPECT_EQ(f.ads.visibleBanners(), 0);
}

}  // namespace
