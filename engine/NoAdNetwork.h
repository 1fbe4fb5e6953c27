#pragma once
// The advertising SDK of a frontend that has no advert network to ask (the browser's page):
// every load fails a frame later, as a real SDK's does when nothing answers, so no advert ever
// shows and every offer of a video stays unavailable, as when no video loads.
#include <map>

#include "engine/Ads.h"

namespace eng {

class NoAdNetwork final : public AdsSdk {
  public:
    void initialize(std::function<void()> done) override;
    AdId load(AdFormat format, const std::string& unitId, const AdRequest& request,
              AdListener listener) override;
    AdId loadBanner(const std::string& unitId, BannerSize size, AdPosition position,
                    const AdRequest& request, AdListener listener) override;
    bool isLoaded(AdId) const override { return false; }
    void show(AdId ad) override;
    void hideBanner(AdId) override {}
    void destroy(AdId ad) override { listeners_.erase(ad); }
    bool fullScreenShowing() const override { return false; }
    void backKey() override {}

  private:
    // Tells the advert's listener on the next frame, unless it is destroyed by then.
    void answerSoon(AdId ad, AdEvent event);

    std::map<AdId, AdListener> listeners_;
    AdId nextId_ = 1;
};

}  // namespace eng
