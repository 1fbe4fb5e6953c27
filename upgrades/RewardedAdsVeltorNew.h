#pragma once
// A watch-a-video offer on its button: the button is usable only while this component's own
// video has loaded, a video watched to its end pays 20 coins through the screen's upgrade
// manager, and every close or failure asks for the next video two seconds later. Two buttons
// hold two videos.
//
// The rewarded-interstitial path loads and shows an advert of its own unit and pays nothing; no
// screen offers it.
#include <string>

#include "engine/Ads.h"
#include "engine/Component.h"
#include "engine/Object.h"

class UpgradeManager;
namespace eng {
class Button;
}

class RewardedAdsVeltorNew : public eng::Component {
    ENG_COMPONENT(RewardedAdsVeltorNew, eng::Component)
  public:
    static constexpr float kReloadDelay = 2;
    static constexpr int kRewardCoins = 20;
    static constexpr float kDimmed = 0.6f;

    RewardedAdsVeltorNew();

    eng::Ref<UpgradeManager> upgardeManager;
    eng::Ref<eng::Button> myButton;
    eng::AdId rewardedAd = 0;
    eng::AdId rewardedInterstitialAd = 0;
    std::string rewardedInterstitialID;  // a setting of the build, apart from the video's unit

    void fields(eng::FieldIO& io) override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

    void ShowMyRewardedAD();
    void ShowRewardedAd();
    void RequestAndLoadRewardedAd();
    void RewardUser();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();

  private:
    void videoEvent(eng::AdId ad, eng::AdEvent event, const std::string& detail);
    void rewardedInterstitialEvent(eng::AdId ad, eng::AdEvent event, const std::string& detail);
    void reloadSoon();
    void forgetRewardedInterstitial();

    eng::AdId paidFor_ = 0;              // the video whose reward has been paid
    eng::AdId loadingInterstitial_ = 0;  // a rewarded interstitial still loading
};
