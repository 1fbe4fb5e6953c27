#pragma once
// The desktop's and the headless game's stand-in for a real advertising SDK. What it shows is
// drawn in the running scene above everything else: a full-screen sample card for an
// interstitial, a card with a countdown for a rewarded video, a strip for a banner. It can be
// told to fail its loads, and it fails every load while the device is offline, so the game's
// fallbacks can be reached. Its adverts count real time, since game time stands still while a
// full-screen one shows; loads wait on game time like the rest of the game.
#include <map>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Object.h"

namespace eng {

class GameObject;
class Image;
class Text;

class SimulatedAds : public AdsSdk {
  public:
    void initialize(std::function<void()> done) override;
    AdId load(AdFormat format, const std::string& unitId, const AdRequest& request,
              AdListener listener) override;
    AdId loadBanner(const std::string& unitId, BannerSize size, AdPosition position,
                    const AdRequest& request, AdListener listener) override;
    bool isLoaded(AdId ad) const override;
    void show(AdId ad) override;
    void hideBanner(AdId banner) override;
    void destroy(AdId ad) override;
    bool fullScreenShowing() const override { return showing_ != 0; }
    void backKey() override;

    // Switches for tests, the driver and the desktop.
    bool failLoads = false;
    float loadSeconds = 0.5f;
    float videoSeconds = 5.0f;         // a rewarded video pays once watched this long
    float interstitialSeconds = 3.0f;  // an interstitial's close button waits this long

    struct Advert {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        AdRequest request;
        AdListener listener;
        bool loading = true;
        bool loaded = false;
        bool used = false;    // shown once: a full-screen advert is not shown twice
        bool hidden = false;  // a banner hidden before it loaded stays off the screen
        BannerSize size = BannerSize::Standard;
        AdPosition position = AdPosition::Top;
        Ref<GameObject> strip;  // a banner's picture while it is on screen
    };
    // Adverts the game holds (created and not destroyed), oldest first.
    std::vector<AdId> adverts(AdFormat format) const;
    const Advert* advert(AdId ad) const;
    int visibleBanners() const;
    int loadsStarted(AdFormat format) const;
    // The full-screen advert on screen (0 when none), and how long its countdown still runs.
    AdId showing() const { return showing_; }
    float secondsLeft() const { return left_; }

    // As the player would: the close tap (a video closed before its end pays nothing), and a
    // video watched to its end.
    void closeAdvert();
    void finishVideo();
    // Every load still under way answers now, as a fast network would.
    void completeLoads();
    // Counts the showing advert on by real seconds (its card does this each frame).
    void tick(float realSeconds);

  private:
    void answerLoad(AdId ad);
    void notify(AdId ad, AdEvent e, const std::string& detail = "");
    void showBannerStrip(AdId ad);
    void openCard(AdId ad);
    void refreshCard();

    std::map<AdId, Advert> adverts_;
    std::map<AdFormat, int> loadsStarted_;
    AdId nextId_ = 1;
    AdId showing_ = 0;
    float left_ = 0;
    bool earned_ = false;
    Ref<GameObject> card_;
    Ref<GameObject> close_;
    Ref<Text> countdown_;
    Ref<Image> progress_;
    Ref<Text> hint_;
};

}  // namespace eng
