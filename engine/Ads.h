#pragma once
// The advertising SDK as the game sees it. Every advert is an object of its own with its own
// listener, so two offers on one screen hold two videos. Every notification arrives on the game
// thread; an SDK that answers on another thread hands its answers to the main loop first.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace eng {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
enum class AdEvent {
    Loaded,
    FailedToLoad,
    Opened,
    Closed,
    FailedToShow,
    Rewarded,
    LeftApplication
};
enum class BannerSize { Smart, Standard };  // full width, or the standard 320 x 50 strip
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct AdRequest {
    std::map<std::string, std::string> extras;  // e.g. "max_ad_content_rating" = "T"
};

// 0 is no advert.
using AdId = uint64_t;
using AdListener = std::function<void(AdEvent, const std::string& detail)>;

class AdsSdk {
  public:
    virtual ~AdsSdk() = default;
    virtual void initialize(std::function<void()> done) = 0;
    // Creates a full-screen advert for the unit and starts loading it.
    virtual AdId load(AdFormat format, const std::string& unitId, const AdRequest& request,
                      AdListener listener) = 0;
    // Creates a banner view; it shows itself at its place once it has loaded.
    virtual AdId loadBanner(const std::string& unitId, BannerSize size, AdPosition position,
                            const AdRequest& request, AdListener listener) = 0;
    virtual bool isLoaded(AdId ad) const = 0;
    // Shows a loaded full-screen advert; one that cannot show answers FailedToShow.
    virtual void show(AdId ad) = 0;
    virtual void hideBanner(AdId banner) = 0;
    // Forgets the advert: it says nothing more, and a banner leaves the screen.
    virtual void destroy(AdId ad) = 0;
    // While a full-screen advert covers the game, the engine holds game time and sound.
    virtual bool fullScreenShowing() const = 0;
    // The device's back key while a full-screen advert covers the game is the advert's: it
    // closes the advert once its close button shows, and does nothing before.
    virtual void backKey() = 0;
};

}  // namespace eng
