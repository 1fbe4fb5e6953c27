/*
 * Keeps a rewarded video ready behind a button and pays coins when the ads SDK reports the reward.
 * Start requests the first video and hooks the button, Update polls the SDK so the button is live
 * only while a video is loaded, and a click shows it. SDK events come back through listenerFor to
 * videoEvent, which pays and schedules the next load. A rewarded interstitial has its own path,
 * which Start does not begin: one id for the request in flight, another for the advert ready to
 * show. An id of 0 means there is no advert.
 */
#include "upgrades/RewardedAdsVeltorNew.h"

#include <cstdio>
#include <memory>

#include "ads/AdSettings.h"
#include "ads/AdsManager.h"
#include "ads/BriskoAds.h"
#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "engine/Widgets.h"
#include "upgrades/UpgradeManager.h"

namespace {

eng::AdsSdk& sdk() {
    return eng::engine().ads();
}

void devLog(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// A listener that reaches the component while it lives and tells it which advert spoke.
template <class Handler>
eng::AdListener listenerFor(RewardedAdsVeltorNew* c, std::shared_ptr<eng::AdId> ad, Handler h) {
    return [self = eng::Ref<RewardedAdsVeltorNew>(c), ad, h](eng::AdEvent e, const std::string& d) {
        if (RewardedAdsVeltorNew* alive = self.alive()) (alive->*h)(*ad, e, d);
    };
}

}  // namespace

RewardedAdsVeltorNew::RewardedAdsVeltorNew()
    : rewardedInterstitialID(COUNTER_RUSH_ADS_ANDROID_REWARDED_INTERSTITIAL_ID) {}

void RewardedAdsVeltorNew::fields(eng::FieldIO& io) {
    io("upgardeManager", upgardeManager)("myButton", myButton)("rewardedInterstitialID",
                                                               rewardedInterstitialID);
}

void RewardedAdsVeltorNew::Start() {
    RequestAndLoadRewardedAd();
    eng::Button* button = gameObject()->get<eng::Button>();
    if (!button) return;
    myButton = button;
    // The handler already on the button is moved into the new one and runs first. The component is
    // looked up again afterwards, because that handler may have destroyed it.
    button->onClick = [before = std::move(button->onClick),
                       self = eng::Ref<RewardedAdsVeltorNew>(this)] {
        if (before) before();
        if (RewardedAdsVeltorNew* c = self.alive()) c->ShowMyRewardedAD();
    };
}

void RewardedAdsVeltorNew::Update(float) {
    eng::Button* button = myButton.alive();
    if (!button) return;
    // Written on every update, so a value set elsewhere lasts only until the next one.
    button->interactable = sdk().isLoaded(rewardedAd);
    if (eng::Image* image = gameObject()->get<eng::Image>()) {
        // Art is drawn white; a stand-in block keeps its tint and only fades.
        if (!image->sprite.empty()) image->color = {1, 1, 1, 1};
        // Must follow the reset to white, which would otherwise put alpha back to 1.
        image->color.a = button->interactable ? 1.0f : kDimmed;
    }
}

void RewardedAdsVeltorNew::OnDestroy() {
    // The SDK is reached through the engine, so once that is gone there is nothing to call.
    if (!eng::hasEngine()) return;
    for (eng::AdId ad : {rewardedAd, rewardedInterstitialAd, loadingInterstitial_})
        if (ad) sdk().destroy(ad);
}

void RewardedAdsVeltorNew::ShowMyRewardedAD() {
    if (sdk().isLoaded(rewardedAd))
        ShowRewardedAd();
    else
        devLog("Sorry!!!! No video Ad is ready");
}

void RewardedAdsVeltorNew::ShowRewardedAd() {
    if (sdk().isLoaded(rewardedAd)) return sdk().show(rewardedAd);
    devLog("Rewarded ad is not ready yet.");
    reloadSoon();
}

void RewardedAdsVeltorNew::RequestAndLoadRewardedAd() {
    // The previous video is dropped, unless it is the one on screen: the SDK lets go of that
    // one itself once it closes.
    if (rewardedAd && !sdk().fullScreenShowing()) sdk().destroy(rewardedAd);
    // The listener has to be handed to load before the id exists, so both share this cell. It
    // holds 0 until load returns and the id is stored.
    auto id = std::make_shared<eng::AdId>(0);
    rewardedAd = sdk().load(eng::AdFormat::Rewarded, BriskoAds::rewarded_id, {},
                            listenerFor(this, id, &RewardedAdsVeltorNew::videoEvent));
    *id = rewardedAd;
}

// The wait keeps a load that fails at once from turning into a tight loop of requests.
void RewardedAdsVeltorNew::reloadSoon() {
    eng::after(this, kReloadDelay, [this] { RequestAndLoadRewardedAd(); });
}

void RewardedAdsVeltorNew::videoEvent(eng::AdId ad, eng::AdEvent event, const std::string& detail) {
    switch (event) {
        case eng::AdEvent::FailedToLoad:
            devLog("Rewarded ad  failed to load " + detail);
            return reloadSoon();
        case eng::AdEvent::FailedToShow:
            devLog("Rewarded ad  failed to Show " + detail);
            return reloadSoon();
        case eng::AdEvent::Closed:
            if (AdsManager* ads = AdsManager::instance.alive()) ads->rewardedVideoClosed();
            return reloadSoon();
        case eng::AdEvent::Rewarded:
            // One video pays once, whatever the SDK repeats; its amount and type are not used.
            if (ad == paidFor_) return;
            // Recorded before paying, so a repeat that arrives during the payout is refused too.
            // If advert 7 reports its reward twice, the first sets this to 7 and pays, and the
            // second returns above.
            paidFor_ = ad;
            return RewardUser();
        case eng::AdEvent::Loaded:
        case eng::AdEvent::Opened:
        case eng::AdEvent::LeftApplication:
            return;
    }
}

void RewardedAdsVeltorNew::RewardUser() {
    if (UpgradeManager* m = upgardeManager.alive()) m->CoinsReward(kRewardCoins);
}

// --- the rewarded interstitial ---

void RewardedAdsVeltorNew::RequestAndLoadRewardedInterstitialAd() {
    // Only the request in flight is dropped here; an interstitial that is already loaded stays
    // showable until its replacement arrives.
    if (loadingInterstitial_) sdk().destroy(loadingInterstitial_);
    auto id = std::make_shared<eng::AdId>(0);
    loadingInterstitial_ =
        sdk().load(eng::AdFormat::RewardedInterstitial, rewardedInterstitialID, {},
                   listenerFor(this, id, &RewardedAdsVeltorNew::rewardedInterstitialEvent));
    *id = loadingInterstitial_;
}

void RewardedAdsVeltorNew::rewardedInterstitialEvent(eng::AdId ad, eng::AdEvent event,
                                                     const std::string& detail) {
    switch (event) {
        case eng::AdEvent::Loaded:
            // A late answer from a replaced request is ignored: if 4 was superseded by 5, Loaded
            // for 4 stops here.
            if (ad != loadingInterstitial_) return;
            // The old advert has to go before the new id is stored, or this call would destroy the
            // new one.
            forgetRewardedInterstitial();
            rewardedInterstitialAd = ad;
            // Cleared so that the next request does not destroy the advert that has just become
            // ready.
            loadingInterstitial_ = 0;
            return;
        case eng::AdEvent::FailedToLoad:
            devLog("RewardedInterstitialAd load failed, error: " + detail);
            if (ad == loadingInterstitial_) {
                sdk().destroy(ad);
                loadingInterstitial_ = 0;
            }
            return;
        case eng::AdEvent::Closed:
            // Unlike the video, closing does not schedule another load.
            if (ad == rewardedInterstitialAd) forgetRewardedInterstitial();
            return;
        case eng::AdEvent::FailedToShow:
            devLog("Rewarded Interstitial failed to present.");
            if (ad == rewardedInterstitialAd) forgetRewardedInterstitial();
            return;
        case eng::AdEvent::Rewarded:  // this path pays nothing
        case eng::AdEvent::Opened:
        case eng::AdEvent::LeftApplication:
            return;
    }
}

void RewardedAdsVeltorNew::forgetRewardedInterstitial() {
    if (rewardedInterstitialAd) sdk().destroy(rewardedInterstitialAd);
    rewardedInterstitialAd = 0;
}

void RewardedAdsVeltorNew::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) return devLog("Rewarded ad is not ready yet.");
    sdk().show(rewardedInterstitialAd);
}
