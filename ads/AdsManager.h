#pragma once
// The run's one advert controller: it starts the SDK, keeps the banner and the interstitial,
// and keeps an interstitial loading for the loading screen. The first copy becomes the
// controller and outlives every scene; a later copy removes its whole object at once.
//
// Its delays count game time, as everything else the game waits for does: the full-screen
// advert that holds game time is the interstitial itself, and the pause panel's stop of time
// only postpones a retry that no screen could use meanwhile.
#include <string>

#include "ads/InterstitialCap.h"
#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

class AdsManager : public eng::Component {
    ENG_COMPONENT(AdsManager, eng::Component)
  public:
    static constexpr float kFirstInterstitialDelay = 4;
    static constexpr float kRetryDelay = 15;

    eng::AdId bannerAd = 0;      // the current banner view, 0 when none
    eng::AdId interstitial = 0;  // the current interstitial, 0 before the first load
    InterstitialCap cap;
    static eng::Ref<AdsManager> instance;

    // Every banner and interstitial request asks for adverts fit for teens at most.
    static eng::AdRequest CreateAdRequest();

    void fields(eng::FieldIO& io) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Banner_Top_Smart();
    void Banner_Bottom_Smart();
    void Banner_Top_Left();
    void Banner_Top_Right();
    void Banner_Top_Center();
    void Banner_Bottom_Left();
    void Banner_Bottom_Center();
    void Banner_Bottom_Right();
    void Banner_Default();
    void Hide_Banner();
    void DestroyAd();

    void Load_Interstitial();
    // Shows the loaded interstitial when the cap allows one now.
    void show_interstatial();
    // A rewarded video the player watched has closed: the cap keeps the next interstitial away.
    void rewardedVideoClosed();

    void HandleOnAdLoaded() {}
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened() {}
    void HandleOnAdClosed() {}
    void HandleOnAdLeavingApplication() {}

  private:
    void showBanner(eng::BannerSize size, eng::AdPosition position);
    void interstitialEvent(eng::AdId ad, eng::AdEvent event, const std::string& detail);

    eng::AdId shown_ = 0;           // the interstitial on screen, let go of once it closes
    double lastInterstitial_ = -1;  // game times, -1 before the first this run
    double lastRewarded_ = -1;
    eng::CallId retry_ = 0;
};
