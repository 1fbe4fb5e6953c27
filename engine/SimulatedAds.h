#pragma once
// The desktop's stand-in for a real advertising SDK: "adverts" are a full-screen panel in the
// running scene. It can be told to fail or to be offline, to exercise the game's fallbacks.
#include <string>

#include "engine/Ads.h"
#include "engine/Object.h"

namespace eng {

class GameObject;

class SimulatedAds : public AdsSdk {
public:
    void initialize(std::function<void()> done) override;
    void setListener(Listener l) override { listener_ = std::move(l); }
    void load(AdFormat format, const std::string& unitId, const AdRequest& request) override;
    bool isLoaded(AdFormat format) const override;
    void show(AdFormat format) override;
    void showBanner(int position) override;
    void hideBanner() override { bannerVisible_ = false; }
    bool bannerVisible() const override { return bannerVisible_; }

    // Test and desktop switches.
    bool failLoads = false;
    bool offline = false;
    float loadSeconds = 0.5f;
    float advertSeconds = 3.0f;  // how long a full-screen advert stays before it can close

    int bannerPosition() const { return bannerPosition_; }
    const AdRequest& lastRequest() const { return lastRequest_; }
    bool showing() const { return static_cast<bool>(panel_); }
    // Closes the advert panel as the player's close tap would.
    void closeAdvert();

private:
    void notify(AdFormat f, AdEvent e, const std::string& detail = "");
    static int slot(AdFormat f) { return static_cast<int>(f); }
    Listener listener_;
    bool loaded_[4] = {false, false, false, false};
    bool bannerVisible_ = false;
    int bannerPosition_ = 0;
    AdRequest lastRequest_;
    Ref<GameObject> panel_;
    AdFormat showingFormat_ = AdFormat::Interstitial;
};

}  // namespace eng
