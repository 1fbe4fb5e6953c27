/*
 * Turns requests for banners and interstitials into calls on the engine's advert SDK and keeps the
 * handles that come back. Start initializes the SDK and, after a delay, loads an interstitial; its
 * events return through interstitialEvent, and a failed load may schedule a retry.
 * show_interstatial moves the loaded advert into shown_ and at once loads a successor, so two
 * interstitials can be held at a time. The banner has a single handle, which showBanner replaces.
 */
#include "ads/AdsManager.h"

#include <cstdio>

#include "ads/BriskoAds.h"
#include "catalogue/Restaurants.h"
#include "engine/Engine.h"
#include "progress/Preferences.h"

eng::Ref<AdsManager> AdsManager::instance;

namespace {
eng::AdsSdk& sdk() {
    return eng::engine().ads();
}
}  // namespace

eng::AdRequest AdsManager::CreateAdRequest() {
    eng::AdRequest request;
    request.extras["max_ad_content_rating"] = "T";
    return request;
}

void AdsManager::fields(eng::FieldIO& io) {
    io("afterFirstWin", cap.afterFirstWin)("secondsBetween", cap.secondsBetween)(
        "secondsAfterRewarded", cap.secondsAfterRewarded);
}

void AdsManager::Awake() {
    // A later copy leaves instance alone, so its own OnDestroy sees that it is not the registered
    // one and releases nothing.
    if (AdsManager* first = instance.alive(); first && first != this) {
        eng::destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->dontDestroyOnLoad = true;
}

void AdsManager::Start() {
    sdk().initialize(nullptr);
    eng::after(this, kFirstInterstitialDelay, [this] { Load_Interstitial(); });
}

void AdsManager::OnDestroy() {
    if (instance.get() != this) return;
    instance.reset();
    // sdk() goes through the engine, so without an engine the handles cannot be handed back.
    if (!eng::hasEngine()) return;
    DestroyAd();
    // After a show the two handles differ, because Load_Interstitial has already put a new one
    // into interstitial.
    for (eng::AdId ad : {interstitial, shown_})
        if (ad) sdk().destroy(ad);
}

// --- banners ---

void AdsManager::Banner_Top_Smart() {
    showBanner(eng::BannerSize::Smart, eng::AdPosition::Top);
}
void AdsManager::Banner_Bottom_Smart() {
    showBanner(eng::BannerSize::Smart, eng::AdPosition::Bottom);
}
void AdsManager::Banner_Top_Left() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::TopLeft);
}
void AdsManager::Banner_Top_Right() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::TopRight);
}
void AdsManager::Banner_Top_Center() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::Top);
}
void AdsManager::Banner_Bottom_Left() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::BottomLeft);
}
void AdsManager::Banner_Bottom_Center() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::Bottom);
}
void AdsManager::Banner_Bottom_Right() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::BottomRight);
}
void AdsManager::Banner_Default() {
    showBanner(eng::BannerSize::Standard, eng::AdPosition::TopLeft);
}

void AdsManager::showBanner(eng::BannerSize size, eng::AdPosition position) {
    // The old banner goes first: bannerAd has room for one handle, and overwriting it would lose
    // the old view.
    Hide_Banner();
    // The SDK shows the banner itself once it has loaded; none of its notifications matter here.
    bannerAd = sdk().loadBanner(BriskoAds::banner_id, size, position, CreateAdRequest(), nullptr);
}

void AdsManager::Hide_Banner() {
    if (!bannerAd) return;
    sdk().hideBanner(bannerAd);
    DestroyAd();
}

void AdsManager::DestroyAd() {
    if (!bannerAd) return;
    sdk().destroy(bannerAd);
    bannerAd = 0;
}

// --- interstitials ---

void AdsManager::Load_Interstitial() {
    // A load can also start from show_interstatial while a retry is pending. Left alone, that
    // retry would fire later and drop the advert requested here.
    eng::engine().scheduler().cancel(retry_);
    retry_ = 0;
    // The one on screen stays the SDK's until it closes; any other previous one is dropped.
    if (interstitial && interstitial != shown_) sdk().destroy(interstitial);
    eng::Ref<AdsManager> self(this);
    // The callback is built before load returns the handle, so it reads the handle through this
    // shared cell, which is filled in afterwards. An event that comes when the manager is gone
    // finds self dead and is ignored.
    auto heard = std::make_shared<eng::AdId>(0);
    interstitial =
        sdk().load(eng::AdFormat::Interstitial, BriskoAds::interstatial_id, CreateAdRequest(),
                   [self, heard](eng::AdEvent e, const std::string& detail) {
                       if (AdsManager* m = self.alive()) m->interstitialEvent(*heard, e, detail);
                   });
    *heard = interstitial;
}

void AdsManager::interstitialEvent(eng::AdId ad, eng::AdEvent event, const std::string& detail) {
    switch (event) {
        case eng::AdEvent::Loaded:
            return HandleOnAdLoaded();
        case eng::AdEvent::FailedToLoad:
            // A failure of an advert that has since been replaced is ignored, as a retry for it
            // would throw away the newer load.
            if (ad == interstitial) HandleOnAdFailedToLoad(detail);
            return;
        case eng::AdEvent::Opened:
            return HandleOnAdOpened();
        case eng::AdEvent::Closed:
            // By now interstitial names the successor, so the closed advert is matched against
            // shown_ and only that handle is released.
            if (ad == shown_) {
                sdk().destroy(shown_);
                shown_ = 0;
            }
            return HandleOnAdClosed();
        case eng::AdEvent::LeftApplication:
            return HandleOnAdLeavingApplication();
        case eng::AdEvent::FailedToShow:
            if (ad == shown_) {
                sdk().destroy(shown_);
                shown_ = 0;
            }
            return;
        case eng::AdEvent::Rewarded:
            return;
    }
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    std::fprintf(stderr, "HandleFailedToReceiveAd event received with message: %s\n",
                 message.c_str());
    // Offline, no further load is tried until an interstitial has been shown.
    if (!eng::engine().device().reachable()) return;
    // The id is kept so that Load_Interstitial can cancel the retry.
    retry_ = eng::after(this, kRetryDelay, [this] { Load_Interstitial(); });
}

void AdsManager::show_interstatial() {
    if (!interstitial || !sdk().isLoaded(interstitial)) return;
    const double now = eng::engine().clock().time;
    // A win is read from the progress: one restaurant whose highest unlocked level is 2 or more is
    // enough.
    bool levelWon = false;
    for (const catalogue::Restaurant& r : catalogue::restaurants())
        levelWon = levelWon || catalogue::highestUnlocked(r) > 1;
    if (!cap.allows(now, levelWon, lastInterstitial_, lastRewarded_)) return;
    // Noted before the show, so the spacing also applies after an advert that then fails to show.
    lastInterstitial_ = now;
    if (shown_) sdk().destroy(shown_);
    shown_ = interstitial;
    sdk().show(shown_);
    // shown_ must be set by this point: Load_Interstitial destroys the advert in interstitial
    // unless it is also the one in shown_.
    Load_Interstitial();
}

void AdsManager::rewardedVideoClosed() {
    lastRewarded_ = eng::engine().clock().time;
}
