#pragma once
// The advertising SDK as the game sees it. Every notification arrives on the game thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class AdEvent { Loaded, FailedToLoad, Opened, Closed, FailedToShow, Rewarded };

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "max_ad_content_rating" = "T"
};

class AdsSdk {
public:
    using Listener = std::function<void(AdFormat, AdEvent, const std::string& detail)>;
    virtual ~AdsSdk() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual void setListener(Listener l) = 0;
    virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request) = 0;
    virtual bool isLoaded(AdFormat format) const = 0;
    virtual void show(AdFormat format) = 0;
    // Banner positions 0..7 (top smart .. bottom centre).
    virtual void showBanner(int position) = 0;
    virtual void hideBanner() = 0;
    virtual bool bannerVisible() const = 0;
};

}  // namespace eng
