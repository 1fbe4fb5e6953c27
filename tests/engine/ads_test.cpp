// The simulated advertising SDK: loading, failing, the advert panel and the reward.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/SimulatedAds.h"
#include "engine/Widgets.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Drives the engine's simulated advert service through loading, failing, showing and closing, and
// compares the events it reports with expected strings. The fixture owns an engine, takes the
// advert service from it and records each event as format and event name, for example "rewarded
// Loaded". Loading advances only as frames are stepped, so a test requests an advert, steps enough
// frames and then shows it. Showing needs a finished load and uses that advert up, and the
// full-screen tests then wait out advertSeconds before closing.
const char* formatName(eng::AdFormat f) {
    switch (f) {
        case eng::AdFormat::Banner:
            return "banner";
        case eng::AdFormat::Interstitial:
            return "interstitial";
        case eng::AdFormat::Rewarded:
            return "rewarded";
        case eng::AdFormat::RewardedInterstitial:
            return "rewardedInterstitial";
    }
    return "?";
}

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
    }
    return "?";
}

// The engine is declared before the reference taken from it, because members are initialised in
// declaration order. The listener captures this, so a fixture has to stay at the address where it
// was built.
struct AdsFixture {
    eng::Engine e;
    eng::SimulatedAds& ads = static_cast<eng::SimulatedAds&>(e.ads());
    std::vector<std::string> events;
    AdsFixture() {
        ads.setListener([this](eng::AdFormat f, eng::AdEvent ev, const std::string&) {
            events.push_back(std::string(formatName(f)) + " " + eventName(ev));
        });
    }
    void loadAndWait(eng::AdFormat f) {
        ads.load(f, "unit-1", {});
        // The extra frame covers the truncation to int and rounding in the summed frame times:
        // half a second gives 30 + 1 = 31 frames, although the 30th is where the load is expected.
        step(e, static_cast<int>(ads.loadSeconds * 60) + 1);
    }
};

TEST(Ads, InitialisationAndLoadsAnswerLaterOnTheGameThread) {
    AdsFixture f;
    bool ready = false;
    // The callback may not run inside initialize itself. A caller can therefore finish its own
    // setup first, and the answer comes in the next frame.
    f.ads.initialize([&] { ready = true; });
    EXPECT_FALSE(ready);
    f.e.frame(kFrame);
    EXPECT_TRUE(ready);

    eng::AdRequest request;
    request.extras["max_ad_content_rating"] = "T";
    f.ads.load(eng::AdFormat::Interstitial, "unit-1", request);
    EXPECT_FALSE(f.ads.isLoaded(eng::AdFormat::Interstitial));
    EXPECT_EQ(f.ads.lastRequest().extras.at("max_ad_content_rating"), "T");
    step(f.e, 29);  // loadSeconds is half a second
    EXPECT_TRUE(f.events.empty());
    f.e.frame(kFrame);
    EXPECT_EQ(f.events, std::vector<std::string>{"interstitial Loaded"});
    EXPECT_TRUE(f.ads.isLoaded(eng::AdFormat::Interstitial));
    EXPECT_FALSE(f.ads.isLoaded(eng::AdFormat::Rewarded));
}

TEST(Ads, ItFailsWhenToldToAndThenHasNothingToShow) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "no fill");
        AdsFixture f;
        std::string detail;
        // This replaces the fixture's listener, so the recorded entries here carry the event name
        // alone, without a format in front.
        f.ads.setListener([&](eng::AdFormat, eng::AdEvent ev, const std::string& d) {
            f.events.push_back(eventName(ev));
            detail = d;
        });
        (offline ? f.ads.offline : f.ads.failLoads) = true;
        f.loadAndWait(eng::AdFormat::Rewarded);
        EXPECT_EQ(f.events, std::vector<std::string>{"FailedToLoad"});
        EXPECT_FALSE(detail.empty());
        EXPECT_FALSE(f.ads.isLoaded(eng::AdFormat::Rewarded));
        // Unlike a load, the refusal to show is reported before show returns; no frame is stepped
        // between the call and the check.
        f.ads.show(eng::AdFormat::Rewarded);
        EXPECT_EQ(f.events.back(), "FailedToShow");
        EXPECT_FALSE(f.ads.showing());
    }
}

TEST(Ads, AFullScreenAdvertShowsAPanelAndRewardsOnClose) {
    struct Case {
        eng::AdFormat format;
        bool rewards;
    };
    for (const Case& c :
         {Case{eng::AdFormat::Rewarded, true}, Case{eng::AdFormat::Interstitial, false},
          Case{eng::AdFormat::RewardedInterstitial, true}}) {
        std::string name = formatName(c.format);
        SCOPED_TRACE(name);
        AdsFixture f;
        // A world button under the advert must not be reachable while it shows.
        eng::GameObject* under = eng::world().create("Under");
        // A 20 by 20 area at the origin covers the whole 15 by 10 unit view, so every tap below
        // would land on this button if the advert let it through.
        under->add<eng::BoxCollider>()->size = {20, 20};
        int underClicks = 0;
        under->add<eng::Button>()->onClick = [&] { ++underClicks; };

        f.loadAndWait(c.format);
        // Drops the Loaded entry, so that Opened is the first event and the later comparison can
        // skip exactly one.
        f.events.clear();
        f.ads.show(c.format);
        EXPECT_EQ(f.events, std::vector<std::string>{name + " Opened"});
        ASSERT_TRUE(f.ads.showing());
        eng::GameObject* panel = eng::world().find("SimulatedAdvert");
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->get<eng::Canvas>(), nullptr);
        EXPECT_FALSE(f.ads.isLoaded(c.format));  // an advert is used up by showing it

        const eng::Vec3 closeAt{6.5f, 4.2f, 0};
        tapWorld(f.e, closeAt);  // the close button is not there yet
        tapWorld(f.e, {0, 0, 0});
        EXPECT_TRUE(f.ads.showing());
        // The two early taps have already used a frame each, so these frames take the advert past
        // its full advertSeconds before the close button is tried.
        step(f.e, static_cast<int>(f.ads.advertSeconds * 60));
        tapWorld(f.e, closeAt);
        EXPECT_FALSE(f.ads.showing());
        std::vector<std::string> expected;
        if (c.rewards) expected.push_back(name + " Rewarded");
        expected.push_back(name + " Closed");
        // Skips Opened and checks the rest in order: a rewarding format must report Rewarded
        // before Closed, and an interstitial reports Closed alone.
        EXPECT_EQ(std::vector<std::string>(f.events.begin() + 1, f.events.end()), expected);
        EXPECT_EQ(eng::world().find("SimulatedAdvert"), nullptr);
        EXPECT_EQ(underClicks, 0);
        // The same tap now gets through, which shows that the zero count above came from the
        // advert blocking the button and not from a button that cannot be hit.
        tapWorld(f.e, {0, 0, 0});
        EXPECT_EQ(underClicks, 1);
    }
}

TEST(Ads, TheAdvertPanelOutlivesASceneChange) {
    AdsFixture f;
    eng::world().registerScene("Next", [](eng::World& w) { w.create("Fresh"); });
    f.loadAndWait(eng::AdFormat::Interstitial);
    f.ads.show(eng::AdFormat::Interstitial);
    // The change of scene happens during the next frame, not in this call, so the frame has to run
    // before the panel's survival means anything.
    eng::world().loadScene("Next");
    f.e.frame(kFrame);
    EXPECT_TRUE(f.ads.showing());
    step(f.e, static_cast<int>(f.ads.advertSeconds * 60));
    f.ads.closeAdvert();
    EXPECT_EQ(f.events.back(), "interstitial Closed");
    f.ads.closeAdvert();  // a second close does nothing
    EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "interstitial Closed"), 1);
}

TEST(Ads, ABannerShowsOnlyOnceLoadedAndWhereAsked) {
    AdsFixture f;
    f.ads.showBanner(7);
    EXPECT_FALSE(f.ads.bannerVisible());
    f.loadAndWait(eng::AdFormat::Banner);
    // Position 3 differs from the 7 of the refused call, so a position remembered from that call
    // would show up here.
    f.ads.showBanner(3);
    EXPECT_TRUE(f.ads.bannerVisible());
    EXPECT_EQ(f.ads.bannerPosition(), 3);
    f.ads.hideBanner();
    EXPECT_FALSE(f.ads.bannerVisible());
}

}  // namespace
